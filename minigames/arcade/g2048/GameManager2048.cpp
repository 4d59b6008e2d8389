/*
 * Turns keys and swipes into moves on a Grid and runs the end-of-board panels. Each frame reads
 * the input, updates the grid, refreshes the coin text and then tests Grid::Nema to see whether a
 * panel is due. The coin counts and Nema are static fields of Grid, so Start and ResetLevel have
 * to clear them by hand. A watched video credits the coins before the board is reset.
 */
#include "minigames/arcade/g2048/GameManager2048.h"

#include <string>

#include "base/Currency.h"
#include "base/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::Input;
using engine::KeyCode;

namespace {
constexpr const char* kRewardEvent = "DoubleCoins_2048";
constexpr const char* kInterstitial = "Adv2048";
constexpr const char* kPanelLog = "Pozvao panel";
// The camera looks at the centre of the board.
constexpr engine::Vector3 kCameraPosition{1.5f, 1.5f, -20.8f};
// A swipe is along an axis while its other component stays within this.
constexpr float kAxisTolerance = 0.5f;
} // namespace

void GameManager2048::Start() {
    // These static values outlive the scene, so they are cleared before the new grid is built.
    Grid::Nema = 0;
    Grid::NovacZarada = 0;
    Grid::dupliNovac = 0;
    if (MainCamera) MainCamera->transform().SetPosition(kCameraPosition);
    _grid = std::make_unique<Grid>(Size, TileSprites, GridCanvas);
}

// Finds the push direction of a swipe. It returns false, leaving direction untouched, for a swipe
// that is too short or too slanted.
bool GameManager2048::SwipeDirection(engine::Vector2 difference, Direction& direction) {
    if (difference.magnitude() < MinSwipeDistance) return false;
    const engine::Vector2 d = difference.normalized();
    // These are tested on a unit vector, so both cannot hold at once. A direction of (0.3, 0.95)
    // is Up, while (0.6, 0.8) has both parts beyond 0.5 and counts as a diagonal.
    const bool acrossX = -kAxisTolerance < d.x && d.x < kAxisTolerance;
    const bool acrossY = -kAxisTolerance < d.y && d.y < kAxisTolerance;
    if (d.y > 0 && acrossX)
        direction = Direction::Up;
    else if (d.y < 0 && acrossX)
        direction = Direction::Down;
    else if (d.x > 0 && acrossY)
        direction = Direction::Right;
    else if (d.x < 0 && acrossY)
        direction = Direction::Left;
    else
        return false;  // a diagonal
    return true;
}

// The final check follows each move, so keys and swipes both go through here.
void GameManager2048::Play(Direction direction) {
    _grid->MakeMove(direction);
    _grid->CheckFinal();
}

void GameManager2048::ReadKeys() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        engine::SceneManager::LoadScene(SceneIndex::kReturn);
    } else if (Input::GetKeyDown(KeyCode::R)) {
        _grid->Reset();
    }
    // Left and right are tested apart from up and down, so one frame can play a move on each axis;
    // within a pair, only the first one found counts.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        Play(Direction::Left);
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        Play(Direction::Right);
    if (Input::GetKeyDown(KeyCode::DownArrow))
        Play(Direction::Down);
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        Play(Direction::Up);
}

// Follows the first finger only. Its start is kept in a field because the touch ends in a later
// frame, and the move is played on release.
void GameManager2048::ReadTouch() {
    if (Input::touchCount() == 0) return;
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) _touchStartPosition = touch.position;
    if (touch.phase != engine::TouchPhase::Ended) return;
    Direction direction{};
    if (SwipeDirection(touch.position - _touchStartPosition, direction)) Play(direction);
}

void GameManager2048::Update() {
    // The grid exists only once Start has run.
    if (!_grid) return;
    ReadKeys();
    ReadTouch();
    _grid->Update();
    if (Novcici) Novcici->text = std::to_string(Grid::NovacZarada);
    // pozvanPanel keeps the panel from being called again in each frame while Nema stays at 4 or
    // more.
    if (Grid::Nema >= 4 && !pozvanPanel) {
        pozvanPanel = true;
        engine::Log::Info(kPanelLog);
        ZoviPanel();
    }
}

void GameManager2048::ZoviPanel() {
    // No coin test here: the offer is made even for a board that earned nothing.
    GameOverPattern::Show(adsKovo::IMA_rewardVideo ? WatchVideo : GameOverPanel);
}

void GameManager2048::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, GameOverPanel});
    adsKovo::ShowRewardVide0(VideoRewards::kDupliCoins2048);
    pozvanPanel = false;
    StartCoroutine("izbaciPanel");
}

engine::Routine GameManager2048::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

// The bonus is added before ResetLevel, which sets dupliNovac to 0: with 30 earned and a
// dupliNovac of 12, NovacZarada becomes 42 before the board is reset.
void GameManager2048::Odgledano() {
    Grid::NovacZarada = Currency::Add(Grid::NovacZarada, Grid::dupliNovac);
    GameOverPattern::Hide({WatchVideo, GameOverPanel, AreYouSure});
    GameOverPattern::Show(ThanksForWatching);
    ResetLevel();
    GameOverPattern::ReportReward(kRewardEvent);
}

// Clears Nema together with pozvanPanel; if Nema stayed at 4, the next Update would call the panel
// again.
void GameManager2048::ResetLevel() {
    if (_grid) _grid->Reset();
    pozvanPanel = false;
    Grid::Nema = 0;
    GameOverPattern::Hide({GameOverPanel});
    Grid::dupliNovac = 0;
}

void GameManager2048::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void GameManager2048::GoToMain() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

// Odgledano is entered under the name VideoRewards defines, so the two stay the same; izbaciPanel
// has to match the string given to StartCoroutine.
const engine::MethodTable& GameManager2048::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameManager2048>(Behaviour::Methods())
        .Add("ZoviPanel", &GameManager2048::ZoviPanel)
        .Add("gledajVideoZaDupliCoins", &GameManager2048::gledajVideoZaDupliCoins)
        .AddRoutine("izbaciPanel", &GameManager2048::izbaciPanel)
        .Add(VideoRewards::kOdgledano, &GameManager2048::Odgledano)
        .Add("ZoviReklamu", &GameManager2048::ZoviReklamu)
        .Add("ResetLevel", &GameManager2048::ResetLevel)
        .Add("GoToMain", &GameManager2048::GoToMain);
    return table;
}
