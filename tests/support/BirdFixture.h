#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "support/MiniGameFixture.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}
class BirdMove;

namespace testkit {

// A bird game scene; the bird game's statics are back at their start around each test.
class BirdTest : public MiniGameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetBirdStatics();

    // The play scene, its first frame run.
    void OpenPlay();
    // The tap that lets the bird fall, then as many frames.
    void Release(int frames = 1);
    void Tap();
    void Back() { PressKey(engine::KeyCode::Escape); }
    static std::string Scene();

    engine::GameObject* bird = nullptr;
    engine::Rigidbody2D* body = nullptr;
    BirdMove* move = nullptr;
};

} // namespace testkit
