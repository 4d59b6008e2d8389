/*
 * Runs a game from Play to its game over, with the grid in shapes and each piece's row, column and
 * type on its Shape. Update counts the clock down, applies the game over and then reads input. The
 * field state decides what input may do: None waits for a press, SelectionStarted for a second
 * piece, and Animating ignores the pointer until FindMatchesAndCollapse has settled the board.
 * Scoring events raise Pare and parePoRundi together: game over banks the first, while a watched
 * video or an early exit pays the second.
 */
#include "minigames/arcade/match3/ShapesManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "engine/util/Tween.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"
#include "minigames/arcade/match3/DebugUtilities.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/SoundManager2.h"
#include "minigames/arcade/match3/Utilities.h"

using engine::GameObject;
using engine::ObjectRef;
using engine::PlayerPrefs;

namespace {
constexpr const char* kVideoLog = "!!!!   DupliCoinsBubbles   !!!!!";
constexpr const char* kRewardEvent = "DoubleCoins_Bubbles";
constexpr const char* kInterstitial = "AdvBubbles";
constexpr const char* kWrongType = "Wrong type";
constexpr const char* kScoreLabel = "Score: ";
constexpr char kColourMark = '_';
// A coin on the third scoring event since the last.
constexpr int kEventsPerCoin = 3;
// One short of kEventsPerCoin, so the first scoring event takes delilac from 2 to 3 and pays at
// once. The following coins come with events 4 and 7.
constexpr int kFirstDelilac = 2;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

Shape* ShapeOf(GameObject* go) { return go ? go->GetComponent<Shape>() : nullptr; }

// Keeps the order of a and appends what b adds, so a piece lying in two lines is removed once: A B
// C with C D gives A B C D.
std::vector<GameObject*> Union(const std::vector<GameObject*>& a, const std::vector<GameObject*>& b) {
    std::vector<GameObject*> out = a;
    for (GameObject* go : b)
        if (std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
    return out;
}
} // namespace

// ---- setup -----------------------------------------------------------------------

void ShapesManager::Awake() {
    if (DebugText) DebugText->SetEnabled(ShowDebugInfo);
}

// KreniPlay stays false until Play, which keeps the clock still. Pare is static and would
// otherwise carry over from an earlier visit to the scene.
void ShapesManager::Start() {
    KreniPlay = false;
    Pare = 0;
    parePoRundi = 0;
    pozvanPanel = false;
}

// A name such as "piece_red_2" gives "red", and "piece_red" gives "red" too, as the rest of the
// name is taken when there is no second mark. A name without a mark gives an empty string, which
// callers must treat as no colour.
std::string ShapesManager::ColourWord(const std::string& name) {
    const auto first = name.find(kColourMark);
    if (first == std::string::npos) return {};
    const auto next = name.find(kColourMark, first + 1);
    return Trim(name.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1));
}

// Candies go first because the bonuses look their types up. A bonus takes the full type of the
// first candy whose type contains its colour word, and keeps its old type if none does.
void ShapesManager::InitializeTypesOnPrefabShapesAndBonuses() {
    for (GameObject* t : CandyTemplates)
        if (Shape* s = ShapeOf(t)) s->Type = t->name();
    for (GameObject* t : BonusTemplates) {
        Shape* s = ShapeOf(t);
        const std::string colour = ColourWord(t->name());
        if (!s || colour.empty()) continue;
        for (GameObject* candy : CandyTemplates)
            if (const Shape* c = ShapeOf(candy); c && c->Type.find(colour) != std::string::npos) {
                s->Type = c->Type;
                break;
            }
    }
}

// Rows grow upward and columns to the right. With the default values, row 2, column 3 lies at x =
// -1.83 + 3 * 0.7 = 0.27 and y = -2.76 + 2 * 0.7 = -1.36. Row Constants::Rows is accepted as well
// and gives the point just above the top row, where new pieces enter.
engine::Vector2 ShapesManager::CellCentre(int row, int column) const {
    return BottomRight + engine::Vector2{static_cast<float>(column) * CandySize.x, static_cast<float>(row) * CandySize.y};
}

// Puts a new piece into the scene and the grid in one step. The position on screen is passed apart
// from the cell, so a refill can start above the board while its Shape already holds the cell it
// will fall to.
GameObject* ShapesManager::MakePiece(const GameObject& from, engine::Vector2 at, const std::string& type, int row,
                                     int column) {
    GameObject* piece = GameObject::Instantiate(from);
    piece->transform().SetPosition({at.x, at.y, 0});
    piece->SetActive(true);
    if (Shape* s = ShapeOf(piece)) {
        // Set here so that a bonus value on the template is not carried over; CreateBonus adds its
        // flag after this call.
        s->Bonus = BonusType::None;
        s->Assign(type, row, column);
    }
    shapes.Set(row, column, piece);
    return piece;
}

void ShapesManager::DestroyAllCandy() {
    for (GameObject* piece : shapes.All()) GameObject::Destroy(piece);
}

void ShapesManager::ShowScore() {
    if (ScoreText) ScoreText->text = kScoreLabel + std::to_string(score);
}

void ShapesManager::InitializeCandyAndSpawnPositions() {
    score = 0;
    delilac = kFirstDelilac;
    Pare = 0;
    parePoRundi = 0;
    ShowScore();
    DestroyAllCandy();
    // The grid is replaced only after DestroyAllCandy, which finds the pieces to destroy through
    // the old one.
    shapes = ShapesArray();
    if (CandyTemplates.empty()) return;
    const int kinds = static_cast<int>(CandyTemplates.size());
    auto draw = [&] { return CandyTemplates[static_cast<std::size_t>(engine::Random::Range(0, kinds))]; };
    // Placed pieces carry their template's Type, which InitializeTypesOnPrefabShapesAndBonuses set
    // to the template's name. That is why types can be compared with candy->name() below, and why
    // that method must run first.
    auto typeAt = [&](int r, int c) {
        const Shape* s = ShapeOf(shapes(r, c));
        return s ? s->Type : std::string();
    };
    for (int row = 0; row < Constants::Rows; ++row)
        for (int column = 0; column < Constants::Columns; ++column) {
            GameObject* candy = draw();
            // With one kind of piece no draw can avoid a line.
            if (kinds > 1) {
                // Only the two cells to the left, and further down the two cells below, need a
                // look, because the board is filled from row 0 up and from column 0 rightward.
                while (column >= 2 && typeAt(row, column - 1) == candy->name() && typeAt(row, column - 2) == candy->name())
                    candy = draw();
                while (row >= 2 && typeAt(row - 1, column) == candy->name() && typeAt(row - 2, column) == candy->name())
                    candy = draw();
            }
            const Shape* s = ShapeOf(candy);
            MakePiece(*candy, CellCentre(row, column), s ? s->Type : candy->name(), row, column);
        }
    SpawnPositions.clear();
    for (int column = 0; column < Constants::Columns; ++column) SpawnPositions.push_back(CellCentre(Constants::Rows, column));
}

// The clock is set before the hint starts, because CheckPotentialMatches ends at once when Timer
// is not above zero. Clearing pozvanPanel lets this game reach a game over of its own.
void ShapesManager::Play() {
    Timer = kGameSeconds;
    InitializeTypesOnPrefabShapesAndBonuses();
    if (Muzika) {
        Muzika->SetClip(ZvukPozadina);
        Muzika->SetLoop(true);
        if (ZvukPozadina && Muzika->isActiveAndEnabled()) Muzika->Play();
    }
    InitializeCandyAndSpawnPositions();
    KreniPlay = true;
    StartCheckForPotentialMatches();
    GameOverPattern::Hide({PlayPanel, GameOver});
    pozvanPanel = false;
}

// ---- each frame ------------------------------------------------------------------

std::string ShapesManager::FormatTimer(float seconds) {
    // Tenths, halves away from zero.
    const long long tenths = std::llround(static_cast<double>(seconds) * 10.0);
    // Zero tenths give an empty text. Otherwise 12.34 becomes 123 tenths and ".3" after "12", 30
    // becomes "30" and 0.5 becomes ".5". A last frame that takes the clock below zero can show a
    // minus, as -0.1 gives "-.1".
    if (tenths == 0) return {};
    const long long whole = std::llabs(tenths) / 10, tenth = std::llabs(tenths) % 10;
    std::string out = tenths < 0 ? "-" : "";
    if (whole > 0) out += std::to_string(whole);
    if (tenth > 0) out += "." + std::to_string(tenth);
    return out;
}

void ShapesManager::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::kReturn);
    if (pareBrojacStart && Pare1) Pare1->text = std::to_string(Pare);
    if (Timer > 0 && KreniPlay) {
        Timer -= engine::Time::deltaTime();
        if (TimerText) TimerText->text = FormatTimer(Timer);
        // Cleared on each running frame and set again below once the time is nearly out. ReadInput
        // comes last in Update and so sees this frame's answer.
        Gamegotov = false;
    }
    // Timer is 0 before the first Play, so the two flags keep the game over from firing on a board
    // that has not been started.
    if (Timer < kGameOverBelow && (pareBrojacStart || KreniPlay)) {
        // No new swap from here on; the game over itself waits until the running move
        // has settled the board (its cascade may still buy time back).
        Gamegotov = true;
        if (state != GameState::Animating) ApplyGameOver();
    }
    if (ShowDebugInfo && DebugText) DebugText->text = DebugUtilities::GetArrayContents(shapes);
    ReadInput();
}

// Update calls this again on later frames while the clock stays low, so pozvanPanel guards the
// banking and the panels: the coins are added once per game.
void ShapesManager::ApplyGameOver() {
    StopCheckForPotentialMatches();
    DestroyAllCandy();
    if (!pozvanPanel) {
        pozvanPanel = true;
        if (pareBrojacStart) {
            PlayerPrefs::SetInt(PrefKeys::kPareBubbles, Currency::Add(PlayerPrefs::GetInt(PrefKeys::kPareBubbles, 0), Pare));
            PlayerPrefs::Save();
            // The video panel is offered only when there is at least one coin to pay again and
            // IMA_rewardVideo is set; otherwise the plain game over panel appears.
            GameOverPattern::Show(adsKovo::IMA_rewardVideo && Pare >= 1 ? WatchVideo : GameOver);
        } else {
            GameOverPattern::Show(GameOver);
        }
    }
    if (Muzika) Muzika->Stop();
}

// Returns the object of whatever collider lies under the pointer, which need not be a piece.
// ReadInput checks for a Shape before it swaps.
GameObject* ShapesManager::PieceUnderPointer() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    // A zero-length ray is a point query.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, engine::Physics::kDefaultRaycastLayers);
    return hit ? &hit->gameObject() : nullptr;
}

// Lifts the selected piece above the other so that it passes in front during the swap. If it is
// already in front, both orders stay as they are.
void ShapesManager::FixSortingLayer(GameObject& selected, GameObject& other) const {
    auto* a = selected.GetComponent<engine::SpriteRenderer>();
    auto* b = other.GetComponent<engine::SpriteRenderer>();
    if (!a || !b || a->sortingOrder > b->sortingOrder) return;
    a->sortingOrder = 1;
    b->sortingOrder = 0;
}

// Works by dragging or by two presses. Letting go of the button leaves the selection in place, so
// a later press on a neighbouring piece completes the swap just as dragging onto it does.
void ShapesManager::ReadInput() {
    if (state == GameState::None) {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        if (GameObject* hit = PieceUnderPointer()) {
            hitGo = hit;
            state = GameState::SelectionStarted;
        }
    } else if (state == GameState::SelectionStarted) {
        GameObject* selected = hitGo.get();
        if (!selected) {  // the board went away under the selection
            state = GameState::None;
            return;
        }
        if (!engine::Input::GetMouseButton(0)) return;
        GameObject* hit = PieceUnderPointer();
        if (!hit || hit == selected || Gamegotov) return;
        // Ends the hint before the board changes and brings its pieces back to full opacity, so
        // nothing fades during the move.
        StopCheckForPotentialMatches();
        const Shape* a = ShapeOf(selected);
        const Shape* b = ShapeOf(hit);
        if (!a || !b || !Utilities::AreVerticalOrHorizontalNeighbors(*a, *b)) {
            state = GameState::None;
            return;
        }
        // Set before the routine starts, so it cannot overwrite the None that settle writes when
        // the routine ends. While it holds, Update also puts off the game over, which would
        // destroy pieces the cascade is using.
        state = GameState::Animating;
        FixSortingLayer(*selected, *hit);
        StartCoroutine(FindMatchesAndCollapse(hit));
    }
}

// ---- a move ----------------------------------------------------------------------

void ShapesManager::IncreaseScore() {
    pareBrojacStart = true;
    // Both counters rise together and are reset together at a new game. They are kept apart
    // because OnDisable clears parePoRundi once it is banked.
    if (++delilac == kEventsPerCoin) {
        delilac = 0;
        Pare = Currency::Add(Pare, 1);
        parePoRundi = Currency::Add(parePoRundi, 1);
    }
    ShowScore();
}

void ShapesManager::RemoveFromScene(GameObject& item) {
    if (!ExplosionTemplates.empty()) {
        const GameObject* effect =
            ExplosionTemplates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ExplosionTemplates.size())))];
        GameObject* boom = GameObject::Instantiate(*effect);
        boom->transform().SetPosition(item.transform().position());
        boom->SetActive(true);
        // The effect is destroyed after its own delay, while the piece below goes without one.
        GameObject::Destroy(boom, Constants::ExplosionDuration);
    }
    GameObject::Destroy(&item);
}

// Looks for the first bonus template whose type contains the colour of the matched piece. When
// there is none, the cell stays empty and the collapse and refill of the same round deal with it.
void ShapesManager::CreateBonus(const BonusCell& cell) {
    const std::string colour = ColourWord(cell.Type);
    const GameObject* bonus = nullptr;
    for (GameObject* t : BonusTemplates)
        if (const Shape* s = ShapeOf(t); s && !colour.empty() && s->Type.find(colour) != std::string::npos) {
            bonus = t;
            break;
        }
    if (!bonus) {
        engine::Log::Error(kWrongType);
        return;
    }
    // The piece gets the matched candy's type, not the template's name, so it can form lines with
    // ordinary pieces of that type.
    GameObject* piece = MakePiece(*bonus, CellCentre(cell.Row, cell.Column), cell.Type, cell.Row, cell.Column);
    if (Shape* s = ShapeOf(piece)) s->Bonus = s->Bonus | BonusType::DestroyWholeRowColumn;
}

// Fills the gaps left after the collapse. New pieces of one column all start at the same point
// above it and spread out as they fall to different rows. The distance counts from row
// Constants::Rows: with 8 rows, gaps at rows 6 and 7 give 2 and 1, so MaxDistance is 2.
AlteredCandyInfo ShapesManager::CreateNewCandyInSpecificColumns(const std::vector<int>& columns) {
    AlteredCandyInfo info;
    if (CandyTemplates.empty()) return info;
    for (int column : columns)
        for (const ShapeInfo& empty : shapes.GetEmptyItemsOnColumn(column)) {
            GameObject* candy =
                CandyTemplates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(CandyTemplates.size())))];
            const Shape* s = ShapeOf(candy);
            const engine::Vector2 spawn = column < static_cast<int>(SpawnPositions.size())
                                              ? SpawnPositions[static_cast<std::size_t>(column)]
                                              : CellCentre(Constants::Rows, column);
            info.AddCandy(MakePiece(*candy, spawn, s ? s->Type : candy->name(), empty.Row, column));
            info.MaxDistance = std::max(info.MaxDistance, Constants::Rows - empty.Row);
        }
    return info;
}

// Sends pieces to the cells their Shapes name, so grid and Shapes must be up to date before the
// call. All pieces get the same duration, taken from the longest fall, and land together. A
// distance of 0 is raised to 1 to keep the duration from being zero.
void ShapesManager::MoveAndAnimate(const std::vector<GameObject*>& movedGameObjects, int distance) {
    const float seconds = Constants::MoveAnimationMinDuration * static_cast<float>(std::max(distance, 1));
    for (GameObject* go : movedGameObjects)
        if (const Shape* s = ShapeOf(go)) {
            const engine::Vector2 to = CellCentre(s->Row, s->Column);
            engine::Tween::MoveTo(*go, {to.x, to.y, go->transform().position().z}, seconds);
        }
}

// Swaps two pieces, then either swaps them back or removes lines, drops and refills until no line
// is left. The pieces are held as ObjectRef and tested again after the first wait, since they may
// be gone by then. Each way out goes through settle; without it state would stay Animating and
// input would remain blocked.
engine::Routine ShapesManager::FindMatchesAndCollapse(ObjectRef hit) {
    const ObjectRef first = hitGo;
    const ObjectRef second = hit;
    const auto settle = [&] {
        state = GameState::None;
        StartCheckForPotentialMatches();
    };
    if (!first || !second) {
        settle();
        co_return;
    }
    shapes.Swap(first.get(), second.get());
    // Both places are read before either movement starts, as each piece needs the other's starting
    // point and a failed swap needs its own.
    const engine::Vector3 firstAt = first->transform().position(), secondAt = second->transform().position();
    engine::Tween::MoveTo(*first.get(), secondAt, Constants::AnimationDuration);
    engine::Tween::MoveTo(*second.get(), firstAt, Constants::AnimationDuration);
    co_await engine::Seconds(Constants::AnimationDuration);
    if (!first || !second) {
        settle();
        co_return;
    }

    const MatchesInfo firstMatches = shapes.GetMatches(first.get());
    const MatchesInfo secondMatches = shapes.GetMatches(second.get());
    std::vector<GameObject*> totalMatches = Union(firstMatches.MatchedCandy(), secondMatches.MatchedCandy());

    if (static_cast<int>(totalMatches.size()) < Constants::MinimumMatches) {
        // Back to where each started: the swap's own movement may still be a frame short
        // of its end, and moving to the other's current place would leave both off their
        // cells.
        engine::Tween::Cancel(*first.get());
        engine::Tween::Cancel(*second.get());
        engine::Tween::MoveTo(*first.get(), firstAt, Constants::AnimationDuration);
        engine::Tween::MoveTo(*second.get(), secondAt, Constants::AnimationDuration);
        co_await engine::Seconds(Constants::AnimationDuration);
        // The grid is put back only after the pieces have moved back. No other swap can come
        // between, because state is still Animating.
        shapes.UndoSwap();
        settle();
        co_return;
    }

    // A bonus is earned by the swap's own lines alone, and not when one of them already contains a
    // row-and-column bonus.
    bool addBonus = static_cast<int>(totalMatches.size()) >= Constants::MinimumMatchesForBonus &&
                    !BonusTypeUtilities::ContainsDestroyWholeRowColumn(firstMatches.BonusesContained) &&
                    !BonusTypeUtilities::ContainsDestroyWholeRowColumn(secondMatches.BonusesContained);
    BonusCell bonusCell;
    if (addBonus) {
        // The bonus takes the place of the swapped piece that made a line, the first one if both
        // did. Cell and type are copied now because the loop below destroys that piece.
        const Shape* from = ShapeOf(!firstMatches.MatchedCandy().empty() ? first.get() : second.get());
        if (from) bonusCell = {from->Row, from->Column, from->Type};
        addBonus = from != nullptr;
    }

    // The first round is one scoring event and each cascade round two. A move of three rounds
    // makes 1 + 2 + 2 = 5 events; from a delilac of 2, events 1 and 4 pay, which is two coins.
    for (int timesRun = 1; static_cast<int>(totalMatches.size()) >= Constants::MinimumMatches; ++timesRun) {
        IncreaseScore();
        if (timesRun >= 2) IncreaseScore();
        if (soundManager) soundManager->PlayCrincle();
        std::vector<int> columns;
        for (GameObject* item : totalMatches) {
            const Shape* s = ShapeOf(item);
            if (!s) continue;
            // The column is noted before the piece goes, and just once, so that Collapse and the
            // refill handle each column a single time.
            if (std::find(columns.begin(), columns.end(), s->Column) == columns.end()) columns.push_back(s->Column);
            shapes.Remove(item);
            RemoveFromScene(*item);
        }
        // Made after the removal, so its cell is free, and before Collapse, so the bonus counts as
        // a filled cell and is not refilled.
        if (addBonus) CreateBonus(bonusCell);
        addBonus = false;
        // Collapse has to run before the refill, which asks the grid for the cells that are still
        // empty.
        const AlteredCandyInfo collapsed = shapes.Collapse(columns);
        const AlteredCandyInfo newCandy = CreateNewCandyInSpecificColumns(columns);
        const int maxDistance = std::max(collapsed.MaxDistance, newCandy.MaxDistance);
        MoveAndAnimate(newCandy.AlteredCandy(), maxDistance);
        MoveAndAnimate(collapsed.AlteredCandy(), maxDistance);
        co_await engine::Seconds(Constants::MoveAnimationMinDuration * static_cast<float>(maxDistance));
        // Only pieces that moved or were added are tested, since a line that did not exist before
        // must contain one of them.
        totalMatches = Union(shapes.GetMatches(collapsed.AlteredCandy()), shapes.GetMatches(newCandy.AlteredCandy()));
    }
    settle();
}

// ---- the hint --------------------------------------------------------------------

void ShapesManager::StartCheckForPotentialMatches() {
    // Stopping first keeps a single check running, and the wait before the hint starts anew after
    // each settled move.
    StopCheckForPotentialMatches();
    CheckPotentialMatchesCoroutine = StartCoroutine(CheckPotentialMatches());
}

void ShapesManager::StopCheckForPotentialMatches() {
    StopCoroutine(AnimatePotentialMatchesCoroutine);
    StopCoroutine(CheckPotentialMatchesCoroutine);
    AnimatePotentialMatchesCoroutine = CheckPotentialMatchesCoroutine = 0;
    // A fade cut off halfway would leave its pieces dim, so they are set back to full opacity.
    Utilities::SetOpacity(potentialMatches, 1.f);
}

// Waits, looks for a move once and then repeats its fade. The search need not be repeated, because
// ReadInput stops this routine before a swap changes the board. Without a possible move the
// routine ends.
engine::Routine ShapesManager::CheckPotentialMatches() {
    if (!(Timer > 0)) co_return;
    co_await engine::Seconds(Constants::WaitBeforePotentialMatchesCheck);
    const auto found = Utilities::GetPotentialMatches(shapes);
    if (!found) co_return;
    potentialMatches.assign(found->begin(), found->end());
    // Has no end of its own: StopCheckForPotentialMatches breaks it off, for a move or at the game
    // over.
    while (true) {
        AnimatePotentialMatchesCoroutine = StartCoroutine(Utilities::AnimatePotentialMatches(potentialMatches));
        co_await engine::Seconds(Constants::WaitBeforePotentialMatchesCheck);
    }
}

// ---- game over, double coins, leaving ---------------------------------------------

void ShapesManager::PrikaziVideo() {
    adsKovo::ShowRewardVide0(VideoRewards::kDupliCoinsBubbles);
    engine::Log::Info(kVideoLog);
    GameOverPattern::Hide({AreYouSure, WatchVideo});
    // Started by name, so the text must match the entry in Methods. No coins are paid here; that
    // is left to Odgledano.
    StartCoroutine("izbaciPanel");
}

engine::Routine ShapesManager::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

void ShapesManager::Odgledano() {
    GameOverPattern::Hide({WatchVideo, GameOver, AreYouSure});
    GameOverPattern::Show(ThanksForWatching);
    // Game over has already banked the same number, so this second payment doubles it: with 4
    // coins won, 4 were added then and 4 more now.
    PlayerPrefs::SetInt(PrefKeys::kPareBubbles, Currency::Add(PlayerPrefs::GetInt(PrefKeys::kPareBubbles, 0), parePoRundi));
    PlayerPrefs::Save();
    GameOverPattern::ReportReward(kRewardEvent);
}

void ShapesManager::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void ShapesManager::backToMeni() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

void ShapesManager::OnDisable() {
    // A game left before its game over still banks what it won.
    if (pozvanPanel || parePoRundi == 0) return;
    PlayerPrefs::SetInt(PrefKeys::kPareBubbles, Currency::Add(PlayerPrefs::GetInt(PrefKeys::kPareBubbles, 0), parePoRundi));
    PlayerPrefs::Save();
    // Cleared so that being disabled a second time adds nothing.
    parePoRundi = 0;
}

// Built once, on the first call, on top of the base class's table. Callers that know only a name,
// such as StartCoroutine("izbaciPanel"), depend on these texts, so renaming a method must leave
// its entry's text as it is.
const engine::MethodTable& ShapesManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ShapesManager>(Behaviour::Methods())
        .Add("Play", &ShapesManager::Play)
        .Add("PrikaziVideo", &ShapesManager::PrikaziVideo)
        .AddRoutine("izbaciPanel", &ShapesManager::izbaciPanel)
        .Add(VideoRewards::kOdgledano, &ShapesManager::Odgledano)
        .Add("ZoviReklamu", &ShapesManager::ZoviReklamu)
        .Add("backToMeni", &ShapesManager::backToMeni);
    return table;
}
