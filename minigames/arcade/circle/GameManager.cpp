/*
 * Keeps the state that the picker, the wheel and the menu of the circle game read through static
 * accessors, which fall back to defaults when there is no instance. Play stamps the start time;
 * GameOver and GameSuccess leave the Playing state, compare the result with the stored best and
 * then have the menu show its end panel. A lower countdown is a better result, and time only
 * decides between equal ones.
 */
#include "minigames/arcade/circle/GameManager.h"

#include <cmath>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "minigames/arcade/circle/MainMenu.h"
#include "minigames/arcade/circle/SoundManager.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::PlayerPrefs;

GameManager::GameState GameManager::CurrentState() { return instance ? instance->state : GameState::Menu; }
void GameManager::SetCurrentState(GameState s) {
    if (instance) instance->state = s;
}
int GameManager::CountDown() { return instance ? instance->countDownFrom : 0; }
void GameManager::SetCountDown(int n) {
    if (instance) instance->countDownFrom = n;
}
// With nothing stored the best reads as 99, the starting countdown, so a single correct tap is
// already a record.
int GameManager::Best() { return PlayerPrefs::GetInt(PrefKeys::kBest, kCountDownStart); }
void GameManager::SetBest(int best) { PlayerPrefs::SetInt(PrefKeys::kBest, best); }
int GameManager::TimeAtBest() { return PlayerPrefs::GetInt(PrefKeys::kTime, 0); }
void GameManager::SetTimeAtBest(int seconds) { PlayerPrefs::SetInt(PrefKeys::kTime, seconds); }

void GameManager::Awake() { instance = this; }

void GameManager::OnDestroy() {
    // If a newer instance has registered itself by now, it must stay registered.
    if (instance == this) instance = nullptr;
}

void GameManager::Update() {
    if (ZvukPozadina) ZvukPozadina->SetActive(state == GameState::Menu || state == GameState::Playing);
    if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

void GameManager::Play() {
    state = GameState::Playing;
    timeStart = engine::Time::time();
}

void GameManager::GameOver() {
    // Leaving Playing also stops the wheel, makes the picker ignore taps and, at the next Update,
    // turns the background sound off.
    state = GameState::Fail;
    CheckRecord();
    if (MainMenu::instance) MainMenu::instance->ShowGameOver();
}

void GameManager::GameSuccess() {
    state = GameState::Success;
    CheckRecord();
    if (MainMenu::instance) MainMenu::instance->ShowGameOver();
    SoundManager::PlaySfx(soundSuccess);
}

void GameManager::CheckRecord() {
    timeEnd = engine::Time::time();
    // Whole seconds, with the fraction cut off: 12.9 counts as 12.
    const int elapsed = static_cast<int>(std::trunc(timeEnd - timeStart));
    // With a best of 40 in 35 s, ending at 38 stores 38 and its time, ending at 40 in 30 s
    // replaces only the time, and ending at 41 changes nothing. The key check in the second case
    // is needed because a missing time reads as 0, which no game could beat.
    if (countDownFrom < Best()) {
        SetBest(countDownFrom);
        SetTimeAtBest(elapsed);
    } else if (countDownFrom == Best() && (!PlayerPrefs::HasKey(PrefKeys::kTime) || elapsed < TimeAtBest())) {
        SetTimeAtBest(elapsed);
    }
}

void GameManager::CloseGame() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

const engine::MethodTable& GameManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameManager>(Behaviour::Methods())
                                                 .Add("Play", &GameManager::Play)
                                                 .Add("GameOver", &GameManager::GameOver)
                                                 .Add("GameSuccess", &GameManager::GameSuccess)
                                                 .Add("CloseGame", &GameManager::CloseGame);
    return table;
}
