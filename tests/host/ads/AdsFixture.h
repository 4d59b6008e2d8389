#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/scene/SceneManager.h"
#include "host/HouseMessages.h"
#include "host/ads/AdvertHouse.h"
#include "host/ads/adsKovo.h"
#include "support/EngineFixture.h"

// The advert manager on its own: the house it acts on is a stand-in, and the receivers of
// the rewards only note what reached them. What the house's managers do with a reward is
// tested with each manager.
namespace adstest {

using Call = engine::StandInHost::RecordedCall;

inline constexpr int kBoot = 0;
inline constexpr int kHouse = 1;
inline constexpr int kCarGame = 6;

// Notes in the event log what reached it: a mini-game's "Odgledano" as the object's name,
// a house operation as "<operation> <argument>".
struct Receiver : engine::Behaviour {
    void Odgledano() { testkit::EventLog::Add(gameObject().name()); }
    static void Note(const char* operation, const std::string& arg) { testkit::EventLog::Add(operation + (" " + arg)); }
    void PaySleepVideo(const std::string& p) { Note(HouseMessages::kPaySleepVideo, p); }
    void PayLevelVideo(const std::string& p) { Note(HouseMessages::kPayLevelVideo, p); }
    void BuyWatchVideo(const std::string& p) { Note(HouseMessages::kBuyWatchVideo, p); }
    void PayVideoFood(const std::string& p) { Note(HouseMessages::kPayVideoFood, p); }
    void PaySpeedUpVideo(const std::string& p) { Note(HouseMessages::kPaySpeedUpVideo, p); }
    void PayWatchedVideo(const std::string& p) { Note(HouseMessages::kPayWatchedVideo, p); }
    void OpenInterStitial() { testkit::EventLog::Add(HouseMessages::kOpenInterStitial); }
    void CloseInterStitial() { testkit::EventLog::Add(HouseMessages::kCloseInterStitial); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Receiver>(Behaviour::Methods())
            .Add("Odgledano", &Receiver::Odgledano)
            .Add(HouseMessages::kPaySleepVideo, &Receiver::PaySleepVideo)
            .Add(HouseMessages::kPayLevelVideo, &Receiver::PayLevelVideo)
            .Add(HouseMessages::kBuyWatchVideo, &Receiver::BuyWatchVideo)
            .Add(HouseMessages::kPayVideoFood, &Receiver::PayVideoFood)
            .Add(HouseMessages::kPaySpeedUpVideo, &Receiver::PaySpeedUpVideo)
            .Add(HouseMessages::kPayWatchedVideo, &Receiver::PayWatchedVideo)
            .Add(HouseMessages::kOpenInterStitial, &Receiver::OpenInterStitial)
            .Add(HouseMessages::kCloseInterStitial, &Receiver::CloseInterStitial);
        return table;
    }
};

// The house's objects as the adverts see them, handed over as the room controller does,
// and taken back when the house goes.
struct StandInHouse : engine::Behaviour {
    AdvertHouse objects;
    // Hands the objects over again (after a change).
    void Hand() { adsKovo::SetHouse(objects, this); }
    void OnDestroy() override { adsKovo::LeaveHouse(this); }
};

class AdsTest : public testkit::EngineTest {
protected:
    static inline StandInHouse* house = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        adsKovo::IMA_rewardVideo = false;
        host = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
        engine::SceneManager::Register(kBoot, "Boot", [] {});
        engine::SceneManager::Register(kHouse, "House", BuildHouse);
        engine::SceneManager::Register(kCarGame, "Cars", BuildGames);
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::HostActivity::SetCurrent(nullptr);
        house = nullptr;
    }

    // The managers' object with a receiver of every house operation, and the house's objects.
    static void BuildHouse() {
        engine::GameObject::Create(HouseMessages::kObject)->AddComponent<Receiver>();
        house = &engine::GameObject::Create("House")->AddComponent<StandInHouse>();
        AdvertHouse& o = house->objects;
        o.livingRoom = engine::GameObject::Create("LivingRoom");
        o.shopPanel = Hidden("ShopPanel");
        o.videoOffer = Hidden("NapitakPare");
        o.gift = Hidden("living-gift");
        auto* frame = engine::GameObject::Create("Baner");
        o.bannerFrame = &frame->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(
            "Baner", nlohmann::json::parse(R"({ "parameters": [ { "name": "parametar", "type": "int" } ],
                "states": [ { "name": "vidise" }, { "name": "nevidese" } ] })")));
        house->Hand();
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

    std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (const Call& c : host->TakeCalls()) out.push_back(c.method);
        return out;
    }

    std::shared_ptr<engine::StandInHost> host;
};

} // namespace adstest
