#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "support/HouseFixture.h"

namespace engine {
class StandInHost;
}

namespace testkit {

// A mini-game scene of the game's own, opened as a visit would open it, with the pointer,
// buttons and the host's video report at hand. Every mini-game static is back at its
// start before and after each test.
class MiniGameTest : public HouseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene and runs its first frame (its behaviours have started).
    void Open(int buildIndex);
    // The persistent coin hand-over and advert manager, as the boot scene makes them.
    void MakeBootObjects();

    static engine::GameObject& Object(const std::string& name);
    template <class T>
    static T& Component(const std::string& objectName) {
        T* t = Object(objectName).GetComponent<T>();
        EXPECT_NE(t, nullptr) << objectName;
        return *t;
    }
    static bool Shown(const std::string& name);
    // Clicks the shown button of that name (false when it cannot be pressed).
    bool Click(const std::string& button);
    // On a phone whose host answers only what the test says.
    void OnDevice();
    // The host calls since the last look, as "method arg".
    std::vector<std::string> HostCalls();
    // The host reports the video at `position` watched; the reward arrives this frame.
    void VideoWatched(const std::string& position);

    // The pointer, in world units through the main camera; each call runs one frame.
    void Down(engine::Vector3 world);
    void Move(engine::Vector3 world);
    void Up(engine::Vector3 world);
    // Down on `from`, through each point of the way in steps of at most `step` units, up
    // at the last.
    void Drag(std::initializer_list<engine::Vector3> way, float step = 0.1f);
    static engine::Vector2 Screen(engine::Vector3 world);
    void PressKey(engine::KeyCode key);

    static void ResetStatics();

    std::shared_ptr<engine::StandInHost> host;
};

} // namespace testkit
