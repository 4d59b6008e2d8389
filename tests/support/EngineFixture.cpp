/*
 * Gives each test the same starting world by resetting the engine's global state, and empties it
 * again afterwards. The clock is set to a fixed moment and frames to 1/60 s, so results do not
 * depend on the machine.
 */
#include "support/EngineFixture.h"

#include "engine/io/DataFolders.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace testkit {

std::vector<std::string>& EventLog::events() {
    static std::vector<std::string> e;
    return e;
}

void EngineTest::SetUp() {
    engine::SceneManager::ClearRegistry();
    engine::Engine::Get().Reset();
    engine::Time::SetTimeScale(1.f);
    engine::Time::SetFrameLength(1.0 / 60.0);
    engine::DeviceClock::Set(1'700'000'000);
    engine::Application::ResetForTests();
    engine::HostActivity::SetCurrent(nullptr);
    engine::HostAnswers::Clear();
    engine::PlayerPrefs::OpenInMemory();
    engine::Log::Clear();
    EventLog::Clear();
}

void EngineTest::TearDown() {
    // The engine is reset while the preferences are still open, so objects being removed can still
    // reach them.
    engine::Engine::Get().Reset();
    engine::SceneManager::ClearRegistry();
    engine::Time::SetTimeScale(1.f);
    engine::PlayerPrefs::Close();
}

} // namespace testkit
