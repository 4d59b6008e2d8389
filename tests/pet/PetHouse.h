#pragma once
// The house opened as the pet's tests need it: the tutorial done, the managers started and
// the saved room restored, with the statics the bath, the voice and the wardrobe share
// cleared for each test.
#include <string>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Microphone.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "host/ads/adsKovo.h"
#include "kitchen/DragFood.h"
#include "pet/PlayerManager.h"
#include "pet/ShowerController.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "rooms/Ui.h"
#include "support/HouseFixture.h"

namespace testkit {

class PetHouse : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        Soap::KOlkoBalonceta = 0;
        Soap::SapunicaRuka = false;
        ShowerController::MrdaTus = false;
        DragFood::vucemHranu = DragFood::GledajHranu = false;
        adsKovo::IMA_rewardVideo = false;
        Ui::OpenPanel = false;
    }
    void TearDown() override {
        engine::Input::Reset();
        HouseTest::TearDown();
    }

    // Opens the house with the tutorial done (or running); the meters were saved just now,
    // so the catch-up takes nothing.
    void Open(bool tutorialDone = true) {
        using engine::PlayerPrefs;
        if (tutorialDone) PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        if (!PlayerPrefs::HasKey(PrefKeys::kTimeOnSave))
            PlayerPrefs::SetInt(PrefKeys::kTimeOnSave, static_cast<int>(engine::DeviceClock::NowSeconds()));
        OpenHouse();
        Seconds(0.2);
        room = Managers::Room;
        player = Managers::Player;
        pet = player->anim;
    }

    static engine::GameObject* Named(const std::string& name) { return engine::GameObject::FindAny(name); }
    template <class T>
    static T& On(const std::string& name) {
        return *Named(name)->GetComponent<T>();
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    std::string State() const { return pet->GetCurrentStateName(); }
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

    RoomManager* room = nullptr;
    PlayerManager* player = nullptr;
    engine::Animator* pet = nullptr;
};

} // namespace testkit
