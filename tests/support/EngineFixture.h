#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace testkit {

// A clean world for each test: no scenes, no routines, clocks at 0, an in-memory
// preferences store, an empty log, the development environment (no host calls).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return engine::Engine::Get(); }
    void Frames(int n) { engine().StepFrames(n); }
    void Frame() { engine().Step(); }
    void Seconds(double s) { engine().RunSeconds(s); }
};

// Records the order of events across behaviours of a test.
struct EventLog {
    static std::vector<std::string>& events();
    static void Add(std::string e) { events().push_back(std::move(e)); }
    static void Clear() { events().clear(); }
};

} // namespace testkit
