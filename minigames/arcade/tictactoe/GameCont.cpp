/*
 * Runs tic-tac-toe against a random computer opponent or between two players. The label texts in
 * buttonList are the board itself, and a cell's button is interactable while the cell is free.
 * SetStartingSide opens a game; after a mark, EndTurn looks for a line or a full board and then
 * calls GameOver or ChangeSides. In one-player mode playerMove decides whose turn it is, and
 * Update lets the computer move after a growing delay.
 */
#include "minigames/arcade/tictactoe/GameCont.h"

#include <array>
#include <string>

#include "base/Currency.h"
#include "base/SceneIndex.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
#include "host/l10n/TextManager.h"
#include "minigames/arcade/tictactoe/GridSpace.h"

namespace {
constexpr int kCells = 9;
constexpr float kMasterVolume = -3.9f;
constexpr float kMusicVolume = 0.3f;
// The computer's counter starts at kDelayStart after every mark and doubles about every
// 0.7 s; it moves once the counter reaches kDelayMove.
constexpr float kDelayStart = 10.f;
constexpr float kDelayMove = 20.f;
constexpr int kWinCoins = 2;
constexpr int kLossCoins = 1;
constexpr const char* kWinSuffix = "! + 2";
constexpr const char* kLossSuffix = "! - 1";
constexpr const char* kDrawKey = "DRAW";
constexpr const char* kWinsKey = "WINS";
// Cells are numbered row by row from 0 to 8, in the order of buttonList.
constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},  // rows
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},  // columns
    {0, 4, 8}, {2, 4, 6},             // diagonals
}};

void Paint(const GameCont::Player& p, const GameCont::PlayerColor& c) {
    if (p.panel) p.panel->color = c.panelColor;
    if (p.text) p.text->color = c.textColor;
}

// Drops the decimals: a tally of 3 shows as "3", not "3.000000".
std::string Count(float v) { return std::to_string(static_cast<long long>(v)); }
} // namespace

// buttonList holds the labels, and the button sits on a label's parent object. Gives null for an
// index out of range, an empty entry, or a label without a parent or button, so callers must
// check.
engine::Button* GameCont::CellButton(int index) const {
    if (index < 0 || index >= static_cast<int>(buttonList.size()) || !buttonList[static_cast<std::size_t>(index)])
        return nullptr;
    engine::GameObject* cell = buttonList[static_cast<std::size_t>(index)]->gameObject().parent();
    return cell ? cell->GetComponent<engine::Button>() : nullptr;
}

void GameCont::Awake() {
    engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::Portrait);
    // Hands the cells their controller; cells without a GridSpace are passed over.
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i)
        if (engine::Button* b = CellButton(i))
            if (auto* space = b->GetComponent<GridSpace>()) space->SetGameControllerReference(this);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    moveCount = 0;
    playerMove = true;
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    // The cells stay locked until a side is chosen.
    SetBoardInteractable(false);
}

// The scene starts in one-player mode with a coin count of 0.
void GameCont::Start() {
    playerOne = true;
    Pare1 = 0;
    if (Pare) Pare->text = std::to_string(Pare1);
}

void GameCont::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::kReturn);
    if (OnePlayer1) OnePlayer1->SetActive(playerOne);
    if (TwoPlayer1) TwoPlayer1->SetActive(!playerOne);
    if (!playerOne || playerMove) return;
    // Growth is proportional to the value itself, so a delay of 0 would never rise. ResetGame and
    // EndTurn therefore put it back to kDelayStart, not to zero.
    delay += delay * engine::Time::deltaTime();
    if (delay >= kDelayMove) ComputerMove();
}

// Plays without strategy, on a random cell from 0 to 8. After a miss the delay stays above its
// limit, so Update tries again in the next frame. At the eighth mark two cells are free, and a
// draw succeeds two times in nine.
void GameCont::ComputerMove() {
    value = engine::Random::Range(0, kCells);
    engine::Button* cell = CellButton(value);
    // A taken cell: another draw next frame.
    if (!cell || !cell->interactable()) return;
    // Both steps are needed: LineOf reads the label, while the next draws check the button.
    buttonList[static_cast<std::size_t>(value)]->text = computerSide;
    cell->SetInteractable(false);
    EndTurn();
}

// Any side other than kX is treated as O. Only one-player mode gives the computer the opposite
// mark; with two players computerSide is left alone.
void GameCont::SetStartingSide(const std::string& side) {
    playerSide = side;
    if (side == kX) {
        if (playerOne) computerSide = kO;
        SetPlayerColors(playerX, playerO);
    } else {
        if (playerOne) computerSide = kX;
        SetPlayerColors(playerO, playerX);
    }
    sideChosen_ = true;
    // A side starts a fresh game, whatever came before it.
    ResetGame();
    StartGame();
}

// Opening the board also wipes its labels. The side buttons are locked so that the choice cannot
// change during the game.
void GameCont::StartGame() {
    PlayMusic(Pozadina, true);
    SetBoardInteractable(true);
    SetPlayerButtons(false);
    if (startInfo) startInfo->SetActive(false);
}

bool GameCont::LineOf(const std::string& side) const {
    // Three empty cells are no line: an unset side never wins.
    if (side.empty()) return false;
    // A missing label reads as empty and so never matches a side.
    auto mark = [&](int i) {
        const auto* t = i < static_cast<int>(buttonList.size()) ? buttonList[static_cast<std::size_t>(i)] : nullptr;
        return t ? t->text : std::string();
    };
    for (const auto& line : kLines)
        if (mark(line[0]) == side && mark(line[1]) == side && mark(line[2]) == side) return true;
    return false;
}

void GameCont::EndTurn() {
    ++moveCount;
    // Lines before the count: a ninth mark that completes a line wins.
    if (LineOf(playerSide))
        GameOver(playerSide);
    else if (LineOf(computerSide))
        GameOver(computerSide);
    else if (moveCount == kCells)
        GameOver(kDraw);
    else
        ChangeSides();
    delay = kDelayStart;
}

// The two modes use playerSide differently. Against the computer it stays the human's mark and
// playerMove flips; with two players it is the mark to move and flips itself, while playerMove
// stays as it is.
void GameCont::ChangeSides() {
    const auto indicator = [&](const std::string& side) -> const Player& { return side == kX ? playerX : playerO; };
    const auto other = [&](const std::string& side) -> const Player& { return side == kX ? playerO : playerX; };
    if (playerOne) {
        playerMove = !playerMove;
        const std::string& toMove = playerMove ? playerSide : computerSide;
        SetPlayerColors(indicator(toMove), other(toMove));
    } else {
        playerSide = playerSide == kX ? kO : kX;
        SetPlayerColors(indicator(playerSide), other(playerSide));
    }
}

// Takes a side or kDraw. A draw leaves the coins alone; a win by playerSide adds 2, and a win by
// the other side takes 1.
void GameCont::GameOver(const std::string& winningPlayer) {
    // The lock also holds the computer back. After its own win playerMove is still false, so
    // Update keeps calling ComputerMove, which finds no free cell.
    SetBoardInteractable(false);
    if (winningPlayer == kDraw) {
        Draw += 1;
        if (DrawT) DrawT->text = Count(Draw);
        SetGameOverText(TextManager::GetText(kDrawKey));
        SetPlayerColorsInactive();
    } else {
        std::string suffix;
        // With two players, playerSide is the side that has just marked, so a line found by
        // EndTurn comes through this branch for X and O alike.
        if (winningPlayer == playerSide) {
            Pare1 = Currency::Add(Pare1, kWinCoins);
            PlayMusic(Pobedio, false);
            suffix = kWinSuffix;
        } else {
            PlayMusic(BackSound, false);
            Pare1 = Currency::Subtract(Pare1, kLossCoins);
            suffix = kLossSuffix;
        }
        if (winningPlayer == kX) {
            WinX += 1;
            if (Winx) Winx->text = Count(WinX);
        } else if (winningPlayer == kO) {
            WinO += 1;
            if (Wino) Wino->text = Count(WinO);
        }
        if (playerOne) {
            SetGameOverText(winningPlayer + " " + TextManager::GetText(kWinsKey) + suffix);
            if (novcic) novcic->SetActive(true);
        } else {
            SetGameOverText(winningPlayer + TextManager::GetText(kWinsKey) + "!");
            if (novcic) novcic->SetActive(false);
        }
    }
    if (Pare) Pare->text = std::to_string(Pare1);
    // Choosing a side is open again, and doing so starts the next game.
    SetPlayerButtons(true);
}

// Clears the labels whether it locks or unlocks, so calling it in the middle of a game erases the
// board.
void GameCont::SetBoardInteractable(bool toggle) {
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i) {
        if (engine::Button* b = CellButton(i)) b->SetInteractable(toggle);
        if (buttonList[static_cast<std::size_t>(i)]) buttonList[static_cast<std::size_t>(i)]->text.clear();
    }
}

void GameCont::SetPlayerButtons(bool toggle) {
    if (playerX.button) playerX.button->SetInteractable(toggle);
    if (playerO.button) playerO.button->SetInteractable(toggle);
}

void GameCont::SetGameOverText(const std::string& text) {
    if (gameOverPanel) gameOverPanel->SetActive(true);
    if (gameOverText) gameOverText->text = text;
}

// Paints both panels, so the highlight leaves one side as it reaches the other.
void GameCont::SetPlayerColors(const Player& newPlayer, const Player& oldPlayer) {
    Paint(newPlayer, activePlayerColor);
    Paint(oldPlayer, inactivePlayerColor);
}

void GameCont::SetPlayerColorsInactive() {
    Paint(playerX, inactivePlayerColor);
    Paint(playerO, inactivePlayerColor);
}

// Background music and result clips share one source, so starting one ends the other. A null clip
// leaves silence.
void GameCont::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!Muzika) return;
    Muzika->Stop();
    Muzika->SetClip(clip);
    Muzika->SetLoop(loop);
    if (clip && Muzika->isActiveAndEnabled()) Muzika->Play();
}

// Resets only the counters and gives the human the first move, whichever mark was chosen. The
// labels are cleared separately by SetBoardInteractable, and callers need both.
void GameCont::ResetGame() {
    moveCount = 0;
    playerMove = true;
    delay = kDelayStart;
}

// Opens an empty board but keeps the sides and the win tallies from before. The side buttons are
// open too, and using one goes through SetStartingSide, which empties the board again.
void GameCont::RestartAndClose() {
    PlayMusic(Pozadina, true);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    SetPlayerColorsInactive();
    ResetGame();
    SetBoardInteractable(true);
    SetPlayerButtons(true);
}

// Switching the mode drops a running game, because RestartAndClose wipes the board. The mode is
// set first and the indicators follow in the next Update.
void GameCont::PlayerOne() {
    playerOne = true;
    RestartAndClose();
}

void GameCont::PlayerTwo() {
    playerOne = false;
    RestartAndClose();
}

void GameCont::ToogleSound() {
    // Mutes by volume instead of stopping, so playback goes on unheard and returns when switched
    // on. A missing toggle counts as off.
    if (Muzika) Muzika->SetVolume(isSoundOn && isSoundOn->isOn() ? kMusicVolume : 0.f);
}

void GameCont::GoTOLoading() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

const engine::MethodTable& GameCont::Methods() const {
    // Built once, at the first call. The strings are the names under which these methods can be
    // called, so they must stay in step with whatever uses them.
    static const engine::MethodTable table = engine::MethodTable::Of<GameCont>(Behaviour::Methods())
        .Add("SetStartingSide", &GameCont::SetStartingSide)
        .Add("EndTurn", &GameCont::EndTurn)
        .Add("GameOver", &GameCont::GameOver)
        .Add("ChangeSides", &GameCont::ChangeSides)
        .Add("StartGame", &GameCont::StartGame)
        .Add("SetBoardInteractable", &GameCont::SetBoardInteractable)
        .Add("SetPlayerButtons", &GameCont::SetPlayerButtons)
        .Add("SetGameOverText", &GameCont::SetGameOverText)
        .Add("SetPlayerColorsInactive", &GameCont::SetPlayerColorsInactive)
        .Add("RestartAndClose", &GameCont::RestartAndClose)
        .Add("PlayerOne", &GameCont::PlayerOne)
        .Add("PlayerTwo", &GameCont::PlayerTwo)
        .Add("ToogleSound", &GameCont::ToogleSound)
        .Add("GoTOLoading", &GameCont::GoTOLoading);
    return table;
}
