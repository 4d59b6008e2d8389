#pragma once
// The house opened as the rooms' tests open it, with the statics of the bath, the food gaze
// and the adverts cleared too, and the pet's tests' helpers: objects by name, the balance,
// screen points and the pointer a frame a step.
#include <string>

#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "engine/audio/Microphone.h"
#include "engine/camera/Camera.h"
#include "host/ads/adsKovo.h"
#include "pet/ShowerController.h"
#include "support/RoomsFixture.h"

namespace testkit {

class PetHouse : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        Soap::SapunicaRuka = false;
        ShowerController::MrdaTus = false;
        DragFood::GledajHranu = false;
        adsKovo::IMA_rewardVideo = false;
    }

    static engine::GameObject* Named(const std::string& name) { return engine::GameObject::FindAny(name); }
    template <class T>
    static T& On(const std::string& name) {
        return *Named(name)->GetComponent<T>();
    }
    int Coins() const { return Managers::Coin->value; }

    // The screen point of a world point, through the main camera.
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A press, drag steps and a release of the pointer, a frame each.
    void Press(engine::Vector2 at) {
        engine::Input::PushPointerDown(at);
        Frame();
    }
    void Move(engine::Vector2 to) {
        engine::Input::PushPointerMove(to);
        Frame();
    }
    void Release(engine::Vector2 at) {
        engine::Input::PushPointerUp(at);
        Frame();
    }
};

} // namespace testkit
