#pragma once
// The game's house opened as it starts on a phone: the managers started, 0.2 s run so that
// the saved room is restored and the pet's meters have caught up. The statics that the
// rooms and the pet share are cleared for each test.
#include <memory>
#include <string>
#include <vector>

#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "kitchen/DragFood.h"
#include "pet/ArrangementManager.h"
#include "pet/CharacterSoundPlayer.h"
#include "pet/EatManager.h"
#include "pet/Play.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/Ui.h"
#include "support/HouseFixture.h"

namespace testkit {

class RoomsTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        Ui::OpenPanel = false;
        Play::NeSwipe = false;
        Soap::KOlkoBalonceta = 0;
        DragFood::vucemHranu = false;
        CharacterSoundPlayer::Brojac = 0;
        LoadingFlags::ShowSplash = false;
        LoadingFlags::Interstitial = false;
        LoadingFlags::isFocus1 = true;
        Loading1Flags::ShowLoading = false;
        host = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
    }
    void TearDown() override {
        engine::Input::Reset();
        HouseTest::TearDown();
        engine::HostActivity::SetCurrent(nullptr);
    }

    // Opens the house; `tutorialDone` stores "firstLaunch" first. Without a save time of
    // its own the meters were saved just now, so the catch-up takes nothing.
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

    // The back key pressed for `frames` frames, then let go.
    void Back(int frames = 1) {
        engine::Input::PushKeyDown(engine::KeyCode::Escape);
        Frames(frames);
        engine::Input::PushKeyUp(engine::KeyCode::Escape);
        Frame();
    }

    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool On(const engine::Button* b) { return b && b->interactable(); }
    engine::Vector3 PetAt() const { return room->Character->transform().position(); }
    std::string State() const { return pet->GetCurrentStateName(); }
    int StoredRoom() const { return engine::PlayerPrefs::GetInt(PrefKeys::kLastLoadedRoom, -100); }

    // The interstitial positions asked for since the last call.
    std::vector<std::string> Interstitials() {
        std::vector<std::string> asked;
        for (const auto& call : host->TakeCalls())
            if (call.method == "Derezed_Reklame" && !call.args.empty()) asked.push_back(call.args[0]);
        return asked;
    }

    std::shared_ptr<engine::StandInHost> host;
    RoomManager* room = nullptr;
    PlayerManager* player = nullptr;
    engine::Animator* pet = nullptr;
};

} // namespace testkit
