/*
 * Gives animator tests a scene to work in: a controller is written as JSON into a temporary
 * read-only folder, a pet is built that plays it, and frames are run. Events the animation fires
 * reach the Receiver by name and end up in the shared event log, each with its frame number, so a
 * test can check order and timing together. Script lets a test act from inside a frame's Update or
 * LateUpdate.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolders.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace animtest {

// Receives animation events and writes each into the event log with the frame it came in
// ("Count 7 @31").
class Receiver : public engine::Behaviour {
public:
    // The texts are the function names a controller's events use. The table is built once and
    // extends Behaviour's own, so inherited messages still work.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Receiver>(Behaviour::Methods())
                                                     .Add("Step", &Receiver::Step)
                                                     .Add("Count", &Receiver::Count)
                                                     .Add("Volume", &Receiver::Volume)
                                                     .Add("Say", &Receiver::Say)
                                                     .Add("Finish", &Receiver::Finish);
        return table;
    }
    void Step() { Record("Step"); }
    void Count(int n) { Record("Count " + std::to_string(n)); }
    void Volume(float v) { Record("Volume " + engine::FloatToText(v)); }
    void Say(std::string s) { Record("Say " + s); }
    // The event is logged before the callback runs, so whatever the callback adds to the log comes
    // after "Finish".
    void Finish() {
        Record("Finish");
        if (onFinish) onFinish();
    }
    std::function<void()> onFinish;

private:
    static void Record(const std::string& what) {
        testkit::EventLog::Add(what + " @" + std::to_string(engine::Time::frameCount()));
    }
};

// Runs test code in Update and LateUpdate.
class Script : public engine::Behaviour {
public:
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (late) late();
    }
    std::function<void()> update, late;
};

// A clean engine whose read-only folder is a fresh temp folder with a controllers/ folder.
class AnimTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp replaces the six X's in place, so the text must be writable, and afterwards it
        // holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-anim-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "controllers");
        engine::DataFolders::SetReadOnly(folder_);
    }
    // The engine is torn down while the folder still exists. The error code keeps a failed removal
    // from throwing out of the teardown.
    void TearDown() override {
        EngineTest::TearDown();
        engine::DataFolders::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void WriteController(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before a Load can read it.
        std::ofstream(folder_ / "controllers" / (name + ".json")) << text;
    }

    // A shown object "Pet" with an event receiver and an animator playing `controller`.
    engine::Animator& MakePet(const std::string& controller, const std::string& objectName = "Pet") {
        engine::GameObject* pet = engine::GameObject::Create(objectName);
        // Points at the newest pet's receiver; a second call replaces it. The object owns the
        // component, so the pointer is good only while the pet lives.
        receiver = &pet->AddComponent<Receiver>();
        engine::Animator& animator = pet->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator.SetController(controller)) << controller;
        return animator;
    }

    static std::vector<std::string>& events() { return testkit::EventLog::events(); }

    Receiver* receiver = nullptr;

private:
    std::filesystem::path folder_;
};

} // namespace animtest
