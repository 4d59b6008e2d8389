/*
 * Holds a square board of tile values, plays moves on it and mirrors it to sprite renderers. A
 * move copies each row or column into a line whose index 0 is the side the tiles go to, so one
 * slide and one merge routine serve all four directions, and then writes the line back. Values
 * change at once, but the picture follows only when Update runs and compares them with the values
 * it drew last. The coin counters and the stuck count are static, so they outlive a board and are
 * not cleared by Reset.
 */
#include "minigames/arcade/g2048/Grid.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/Currency.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/util/Random.h"

using engine::GameObject;

namespace {
constexpr const char* kFull = "Cannot add random tile! Grid is full.";
// A coin when the draw from 0 to 10 gives this.
constexpr int kCoinDraws = 11;
constexpr int kCoinDraw = 3;
// The 2-tile and the 4-tile.
constexpr int kNewTileValues = 2;
constexpr float kTileDepth = 1.f;
} // namespace

// A size below 1 is raised to 1, so the tables have a cell and the remainder by _size in AddRandom
// cannot divide by zero.
Grid::Grid(int size, std::vector<std::shared_ptr<engine::Sprite>> tileSprites, GameObject* gridCanvas)
    // The board's own generator, seeded from the game's random source so a seeded run
    // deals the same tiles.
    : _generator(static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()))),
      _tileSprites(std::move(tileSprites)),
      _gridCanvas(gridCanvas),
      _size(std::max(size, 1)) {
    // The tables get their size before the loop, because InitTile writes to them by index.
    const auto n = static_cast<std::size_t>(_size);
    _renderer.assign(n, std::vector<engine::SpriteRenderer*>(n, nullptr));
    _value.assign(n, std::vector<int>(n, Empty));
    for (int x = 0; x < _size; ++x)
        for (int y = 0; y < _size; ++y) InitTile(x, y);
    // Reset also gives _lastValue its size, so it has to run before the first Update, which
    // indexes that table.
    Reset();
}

// Takes the column first, while SetValue, the tables and the object's name take the row first: x =
// 1, y = 2 makes "Tile[2,1]" at position (1, 2).
void Grid::InitTile(int x, int y) {
    SetValue(y, x, Empty);
    GameObject* tile = GameObject::Create("Tile[" + std::to_string(y) + "," + std::to_string(x) + "]", _gridCanvas);
    tile->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), kTileDepth});
    auto& r = tile->AddComponent<engine::SpriteRenderer>();
    if (!_tileSprites.empty()) r.sprite = _tileSprites.front();
    r.SetEnabled(false);
    _renderer[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = &r;
}

void Grid::Update() {
    for (int r = 0; r < _size; ++r)
        for (int c = 0; c < _size; ++c) {
            const int v = value(r, c);
            engine::SpriteRenderer* sr = renderer(r, c);
            sr->SetEnabled(v != Empty);
            const auto last = _lastValue[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A value is also the index of its sprite. One past the end of the list keeps the
            // sprite the renderer already has.
            if (v != Empty && v != last && v < static_cast<int>(_tileSprites.size()))
                sr->sprite = _tileSprites[static_cast<std::size_t>(v)];
        }
    _lastValue = _value;
}

bool Grid::Full() const {
    for (const auto& row : _value)
        if (std::find(row.begin(), row.end(), Empty) != row.end()) return false;
    return true;
}

// Dropping one bit of the 32-bit draw keeps the result between 0 and 2^31 - 1. A negative number
// would give a negative remainder, and so a bad index, in AddRandom.
int Grid::Next() { return static_cast<int>(_generator() >> 1); }

bool Grid::AddRandom() {
    // The loop below ends only when it hits an empty cell, so a full board has to be turned away
    // first.
    if (Full()) {
        engine::Log::Error(kFull);
        return false;
    }
    int x = 0, y = 0;
    // Draws whole positions until one is empty, which gives the free cells equal chances. With one
    // free cell out of 16 this takes 16 tries on average.
    do {
        x = Next() % _size;
        y = Next() % _size;
    } while (value(y, x) != Empty);
    // The remainder is 0 or 1, a 2-tile or a 4-tile with even odds.
    SetValue(y, x, Next() % kNewTileValues);
    return true;
}

// Packs the tiles in place and keeps their order: [-1, 0, -1, 1] becomes [0, 1, -1, -1]. The free
// index never runs ahead of i, so no unread tile is overwritten.
bool Grid::MoveBuffer(Line& line) {
    bool moved = false;
    std::size_t free = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == Empty) continue;
        if (i != free) {
            line[free] = line[i];
            line[i] = Empty;
            moved = true;
        }
        ++free;
    }
    return moved;
}

// Compares direct neighbours only, so the line must be slid first. Raising a value by one doubles
// the number shown. Stepping over both cells of a pair keeps a fresh tile from merging again in
// the same move: [0, 0, 1, -1] becomes [1, -1, 1, -1], not a single 2.
bool Grid::MergeBuffer(Line& line) {
    bool merged = false;
    for (std::size_t i = 0; i + 1 < line.size();) {
        if (line[i] != Empty && line[i] == line[i + 1]) {
            ++line[i];
            line[i + 1] = Empty;
            merged = true;
            i += 2;
        } else {
            ++i;
        }
    }
    return merged;
}

// A tile that comes after a gap is one MoveBuffer would shift; gaps at the end alone do not count.
bool Grid::MoveBufferProvera(const Line& line) {
    bool gap = false;
    for (int v : line) {
        if (v == Empty)
            gap = true;
        else if (gap)
            return true;
    }
    return false;
}

// Does not see equal tiles with a gap between them. MoveProvera asks this only after the gap test
// has failed, when the line is already packed.
bool Grid::MergeBufferProvera(const Line& line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] != Empty && line[i] == line[i + 1]) return true;
    return false;
}

// For a vertical direction x is a column, otherwise a row. Reversing puts the far end first: on a
// board of 4, index 0 then holds cell 3.
void Grid::GetBuffer(Line& buffer, int x, Direction direction) const {
    buffer.resize(static_cast<std::size_t>(_size));
    for (int i = 0; i < _size; ++i)
        buffer[static_cast<std::size_t>(i)] = DirectionMethods::Vertical(direction) ? value(i, x) : value(x, i);
    if (DirectionMethods::Reversed(direction)) std::reverse(buffer.begin(), buffer.end());
}

// Takes its own copy of the line, so undoing the reversal leaves the caller's line alone.
void Grid::SaveBuffer(Line buffer, int x, Direction direction) {
    if (DirectionMethods::Reversed(direction)) std::reverse(buffer.begin(), buffer.end());
    for (int i = 0; i < _size && i < static_cast<int>(buffer.size()); ++i) {
        const int v = buffer[static_cast<std::size_t>(i)];
        if (DirectionMethods::Vertical(direction))
            SetValue(i, x, v);
        else
            SetValue(x, i, v);
    }
}

bool Grid::Move(Direction direction) {
    bool changed = false;
    Line line;
    for (int x = 0; x < _size; ++x) {
        GetBuffer(line, x, direction);
        const bool slid = MoveBuffer(line);
        const bool merged = MergeBuffer(line);
        // A merge leaves a hole behind it, which this second slide closes: [0, 0, 1, 1] merges to
        // [1, -1, 2, -1] and ends as [1, 2, -1, -1].
        const bool closed = MoveBuffer(line);
        SaveBuffer(line, x, direction);
        changed = changed || slid || merged || closed;
    }
    return changed;
}

bool Grid::MoveProvera(Direction direction) const {
    Line line;
    for (int x = 0; x < _size; ++x) {
        GetBuffer(line, x, direction);
        if (MoveBufferProvera(line) || MergeBufferProvera(line)) return true;
    }
    return false;
}

void Grid::MakeMove(Direction direction) {
    if (!Move(direction)) return;
    tmp = engine::Random::Range(0, kCoinDraws);
    if (tmp == kCoinDraw) {
        // Both counters take the same coin because they are emptied at different times: the
        // house's hand-over clears NovacZarada and leaves dupliNovac.
        NovacZarada = Currency::Add(NovacZarada, 1);
        dupliNovac = Currency::Add(dupliNovac, 1);
    }
    if (GameObject* sound = GameObject::Find(kMoveSound))
        if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
    // A move that changed the board always leaves an empty cell, since a slide needs a gap and a
    // merge frees a cell, so this does not meet a full board.
    AddRandom();
}

// One possible direction sets the count back to 0. If only Right works, the tests in CheckFinal
// give 1, 0, 1, 2, so 4 is reached only when all of them fail.
void Grid::CheckGameOver(Direction direction) { Nema = MoveProvera(direction) ? 0 : Nema + 1; }
void Grid::CheckGameOver1(Direction) { CheckGameOver(Direction::Left); }
void Grid::CheckGameOver2(Direction) { CheckGameOver(Direction::Right); }
void Grid::CheckGameOver3(Direction) { CheckGameOver(Direction::Up); }
void Grid::CheckGameOver4(Direction) { CheckGameOver(Direction::Down); }

void Grid::CheckFinal() {
    // Each check counts its own four tests only: 4 is a stuck board, found by the input
    // that made it.
    Nema = 0;
    CheckGameOver1(Direction::Left);
    CheckGameOver2(Direction::Right);
    CheckGameOver3(Direction::Up);
    CheckGameOver4(Direction::Down);
}

void Grid::Reset() {
    for (auto& row : _value) std::fill(row.begin(), row.end(), Empty);
    // Taken while the board is empty, so the next Update sees both new tiles as changed and gives
    // them their sprites.
    _lastValue = _value;
    AddRandom();
    AddRandom();
}
