#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CoinManager.h"
#include "core/DatabaseManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/scene/SceneManager.h"
#include "field/GasiPanelTime.h"
#include "field/TimerDzak.h"
#include "host/adsKovo.h"
#include "kitchen/BuyFood.h"
#include "kitchen/InventoryManager.h"
#include "pet/ArrangementManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "support/EngineFixture.h"

namespace adstest {

using Call = engine::StandInHost::RecordedCall;

inline constexpr int kBoot = 0;
inline constexpr int kHouse = 1;
inline constexpr int kCarGame = 6;
inline constexpr const char* kCake = "food-desserts-1-Cake";

// Notes in the event log which object got "Odgledano" or "CloseInterStitial".
struct Receiver : engine::Behaviour {
    void Odgledano() { testkit::EventLog::Add(gameObject().name()); }
    void CloseInterStitial() { testkit::EventLog::Add("CloseInterStitial"); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Receiver>(Behaviour::Methods())
            .Add("Odgledano", &Receiver::Odgledano)
            .Add("CloseInterStitial", &Receiver::CloseInterStitial);
        return table;
    }
};

// The house's managers and panels as the adverts see them, made by the house scene's
// builder and put in the registry's slots (emptied when the house goes, as the registry does).
struct House {
    RoomManager* room = nullptr;
    CoinManager* coin = nullptr;
    LevelManager* level = nullptr;
    InventoryManager* inventory = nullptr;
    DatabaseManager* database = nullptr;
    TimerDzak* timer = nullptr;
    PlayerManager* player = nullptr;
    WCManager* wc = nullptr;
    engine::GameObject* pet = nullptr;
    engine::Animator* baner = nullptr;
};

struct SlotsOwner : engine::Behaviour {
    void OnDestroy() override {
        Managers::Room = nullptr;
        Managers::Coin = nullptr;
        Managers::Level = nullptr;
        Managers::Inventory = nullptr;
        Managers::Database = nullptr;
        Managers::DzakTimer = nullptr;
        Managers::Arrangement = nullptr;
        Managers::Player = nullptr;
    }
};

class AdsTest : public testkit::EngineTest {
protected:
    static inline House house;
    static inline std::shared_ptr<engine::AudioMixer> mixer;

    void SetUp() override {
        EngineTest::SetUp();
        adsKovo::IMA_rewardVideo = false;
        BuyFood::GledajVideo.clear();
        GasiPanelTime::VremeReklama = 0;
        host = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
        mixer = engine::AudioMixer::Default();
        engine::SceneManager::Register(kBoot, "Boot", [] {});
        engine::SceneManager::Register(kHouse, "House", BuildHouse);
        engine::SceneManager::Register(kCarGame, "Cars", BuildGames);
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::HostActivity::SetCurrent(nullptr);
        mixer.reset();
        house = House{};
    }

    static void BuildHouse() {
        house = House{};
        auto* managers = engine::GameObject::Create("GameManagers");
        managers->AddComponent<SlotsOwner>();
        managers->AddComponent<Receiver>();
        house.room = &managers->AddComponent<RoomManager>();
        house.coin = &managers->AddComponent<CoinManager>();
        house.level = &managers->AddComponent<LevelManager>();
        house.inventory = &managers->AddComponent<InventoryManager>();
        house.database = &managers->AddComponent<DatabaseManager>();
        house.timer = &managers->AddComponent<TimerDzak>();
        house.player = &managers->AddComponent<PlayerManager>();
        house.wc = &managers->AddComponent<WCManager>();
        house.player->wc = house.wc;
        Managers::Room = house.room;
        Managers::Coin = house.coin;
        Managers::Level = house.level;
        Managers::Inventory = house.inventory;
        Managers::Database = house.database;
        Managers::DzakTimer = house.timer;
        Managers::Arrangement = &managers->AddComponent<ArrangementManager>();
        Managers::Player = house.player;
        // Started as the registry starts them: the rewards act only through started managers.
        for (IGameManager* m : std::initializer_list<IGameManager*>{house.database, house.room, house.coin, house.level,
                                                                    house.inventory, house.timer, house.player,
                                                                    Managers::Arrangement})
            m->Startup();

        RoomManager& r = *house.room;
        r.livingRoom = engine::GameObject::Create("LivingRoom");
        r.ShopPanel = Hidden("ShopPanel");
        r.NapitakPare = Hidden("NapitakPare");
        r.Gift = Hidden("living-gift");
        r.InterStitial = Hidden("InterStitial");
        r.odgledaoNapitakSpavanje = Hidden("OdgledaoNapitakSpavanje");
        r.OdgledaoVideo = Hidden("OdgledaoVideoPanel");
        r.mixer = mixer.get();
        r.PausePosition = engine::Vector3{5.f, -2.f, 0.f};
        house.pet = r.Character = engine::GameObject::Create("Character");
        house.level->levelUpCanvas = engine::GameObject::Create("LevelUpCanvas");

        auto* frame = engine::GameObject::Create("Baner");
        house.baner = &frame->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(
            "Baner", nlohmann::json::parse(R"({ "parameters": [ { "name": "parametar", "type": "int" } ],
                "states": [ { "name": "vidise" }, { "name": "nevidese" } ] })")));
        r.Baner = house.baner;
        // A car-game receiver left in the house: the car game's reward must not reach it here.
        engine::GameObject::Create("car")->AddComponent<Receiver>();
    }

    // The mini-games' reward receivers, all in one scene so a report shows which one it reached.
    static void BuildGames() {
        for (const char* name : {"car", "Granica", "Dupli", "MainCanvas", "GameManager", "PanelGlavni",
                                 "ManagerDriveLine", "ShapesManager", "Canvas_ingameUI", "Canvas", "MainMenu"})
            engine::GameObject::Create(name)->AddComponent<Receiver>();
    }

    static engine::GameObject* Hidden(const std::string& name) {
        auto* o = engine::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }

    void Load(int scene) {
        engine::SceneManager::LoadScene(scene);
        Frame();
    }

    // The persistent "Ads" object, made in the scene that is loaded.
    adsKovo& MakeAds() {
        auto* ads = engine::GameObject::Create("Ads");
        return ads->AddComponent<adsKovo>();
    }

    // The host's answer, delivered at the start of the next frame.
    void Answer(const std::string& method, const std::string& arg) {
        engine::HostAnswers::Post("Ads", method, arg);
        Frame();
    }

    // A video asked for at `position` and reported watched by the host.
    void WatchVideo(const std::string& position) {
        adsKovo::ShowRewardVide0(position);
        Answer("IzAS_OdgledaoVideo", position);
    }

    float MasterVolume() const {
        float v = 0.f;
        mixer->GetFloat(engine::AudioMixer::kMasterVolume, v);
        return v;
    }

    std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (const Call& c : host->TakeCalls()) out.push_back(c.method);
        return out;
    }

    std::shared_ptr<engine::StandInHost> host;
};

} // namespace adstest
