/*
 * Opens the runner's scene for a test, on temporary data folders, and reaches its live objects. A
 * test calls OpenRunner and then StartRun, or StartEndlessRun for both. The accessors look their
 * objects up afresh on each call and dereference them unchecked, so the scene must be open first.
 */
#include "support/RunnerFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolders.h"
#include "engine/ui/Button.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/TrackManager.h"

namespace testkit {

void RunnerTest::SetUp() {
    HouseTest::SetUp();
    char pattern[] = "/tmp/pethouse-runner-XXXXXX";
    writable_ = mkdtemp(pattern);
    engine::DataFolders::SetWritable(writable_);
    engine::AudioListener::Reset();
    PlayerData::ResetForTests();
}

void RunnerTest::TearDown() {
    // The base teardown comes first, while both temporary folders still exist.
    HouseTest::TearDown();
    if (!readOnly_.empty()) std::filesystem::remove_all(readOnly_);
    PlayerData::ResetForTests();
    engine::DataFolders::SetWritable({});
    std::filesystem::remove_all(writable_);
}

// Copies three data folders to a temporary root, overwrites the day theme's package there and
// makes that root the read-only one, so the source data stays untouched. The text goes in
// unescaped and must be valid JSON: {} yields "data": {}.
void RunnerTest::UseTheme(const std::string& dayThemeData) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/pethouse-runner-data-XXXXXX";
    readOnly_ = mkdtemp(pattern);
    const fs::path source = engine::DataFolders::ReadOnly();
    for (const char* folder : {"controllers", "runner", "AssetBundles"})
        fs::copy(source / folder, fs::path(readOnly_) / folder, fs::copy_options::recursive);
    // The stream is a temporary, so the file is closed before the folder is switched.
    std::ofstream(fs::path(readOnly_) / "AssetBundles/Android/themes/day.json")
        << R"({"assets": [{"name": "themeData", "kind": "ThemeData", "data": )" << dayThemeData << "}]}";
    engine::DataFolders::SetReadOnly(readOnly_);
}

bool RunnerTest::OpenRunner() {
    OpenScene(18);
    return RunUntil([this] { return button("runButton").interactable(); }, 5);
}

void RunnerTest::StartRun() {
    RunUntil([this] { return button("runButton").IsInteractable(); }, 2);
    Press("runButton");
    // Moving alone is not enough: timeToStart must also have dropped below zero, within 6 s of
    // game time.
    RunUntil([this] { return track().isMoving() && track().timeToStart() < 0; }, 6);
}

bool RunnerTest::StartEndlessRun() {
    if (!OpenRunner()) return false;
    // Set before the run starts, so that no obstacle can end it early.
    track().invincible = true;
    StartRun();
    return track().isMoving();
}

GameManager1& RunnerTest::host() { return *GameManager1::instance(); }

LoadoutState& RunnerTest::loadout() { return *engine::GameObject::FindAny(LoadoutState::kName)->GetComponent<LoadoutState>(); }
GameState1& RunnerTest::game() { return *engine::GameObject::FindAny(GameState1::kName)->GetComponent<GameState1>(); }
GameOverState& RunnerTest::gameOver() { return *engine::GameObject::FindAny(GameOverState::kName)->GetComponent<GameOverState>(); }
TrackManager& RunnerTest::track() { return *game().trackManager; }
CharacterInputController& RunnerTest::runner() { return *track().characterController; }

engine::Button& RunnerTest::button(const std::string& name) {
    return *engine::GameObject::FindAny(name)->GetComponent<engine::Button>();
}

bool RunnerTest::Press(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    // An unknown name or an object without a Button gives false instead of a crash.
    return o && o->GetComponent<engine::Button>() && o->GetComponent<engine::Button>()->Click();
}

} // namespace testkit
