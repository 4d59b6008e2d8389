#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "minigames/arcade/g2048/Direction.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}

// The 2048 board and its tile renderers. Row r, column c is the cell at world position
// (c, r, 1), row 0 at the bottom. A cell holds Empty or a tile value v, which shows the
// number 2^(v+1). Every move that changes the board adds a tile and has a chance of 1 in
// 11 to pay a coin.
//
// Log line (an error, the tile is not added): "Cannot add random tile! Grid is full."
class Grid {
public:
    // The object whose audio source plays a move.
    static constexpr const char* kMoveSound = "ZvukEffekt";
    static constexpr int Empty = -1;
    using Line = std::vector<int>;

    // 2048's coins of the visit (handed to the house).
    static inline int NovacZarada = 0;
    // The coins of the current board (paid again by a watched video).
    static inline int dupliNovac = 0;
    // Failed direction tests of the last check; 4 means the board is stuck.
    static inline int Nema = 0;

    Grid(int size, std::vector<std::shared_ptr<engine::Sprite>> tileSprites, engine::GameObject* gridCanvas);

    // Makes the cell of column x, row y: empty, with a hidden renderer.
    void InitTile(int x, int y);
    // Draws the board: each cell's renderer on when it holds a tile, its sprite when the
    // tile changed since the last drawing.
    void Update();
    bool Full() const;
    // A new 2 or 4 on a random empty cell; false (logged) on a full board.
    bool AddRandom();

    // Slide and merge one line toward index 0; true when anything changed.
    static bool MoveBuffer(Line& line);
    static bool MergeBuffer(Line& line);
    // The same tests, leaving the line as it is.
    static bool MoveBufferProvera(const Line& line);
    static bool MergeBufferProvera(const Line& line);
    // Line x in the direction's order (index 0 is where the tiles go), and back.
    void GetBuffer(Line& buffer, int x, Direction direction) const;
    void SaveBuffer(Line buffer, int x, Direction direction);

    bool Move(Direction direction);
    bool MoveProvera(Direction direction) const;
    // A player's move: nothing when it changes nothing; otherwise maybe a coin, the move
    // sound and a new tile.
    void MakeMove(Direction direction);
    // Test Left, Right, Up and Down (their argument is not used) and count the failures.
    void CheckGameOver1(Direction direction);
    void CheckGameOver2(Direction direction);
    void CheckGameOver3(Direction direction);
    void CheckGameOver4(Direction direction);
    // The four tests after an input; `Nema` ends at the failures after the last success.
    void CheckFinal();
    // An empty board with two new tiles.
    void Reset();

    int size() const { return _size; }
    int value(int row, int column) const { return _value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    void SetValue(int row, int column, int v) { _value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = v; }
    engine::SpriteRenderer* renderer(int row, int column) const {
        return _renderer[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // The last coin draw.
    int tmp = 0;

private:
    void CheckGameOver(Direction direction);
    int Next();

    std::mt19937 _generator;
    std::vector<std::shared_ptr<engine::Sprite>> _tileSprites;
    engine::GameObject* _gridCanvas = nullptr;
    std::vector<std::vector<engine::SpriteRenderer*>> _renderer;
    std::vector<std::vector<int>> _value;
    std::vector<std::vector<int>> _lastValue;
    int _size = 0;
};
