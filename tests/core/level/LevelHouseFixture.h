#pragma once
// A small house for the level-up: the managers' object "GameManagers" with all seventeen
// managers, the pet with an animator, four rooms, the living room's icons and the
// heads-up display with the level-up panel, over a catalogue written for each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PrefsManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolders.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "host/ads/adsKovo.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "pet/ArrangementManager.h"
#include "pet/EatManager.h"
#include "pet/Play.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "scenes/house/LevelUpPanel.h"
#include "startup/HouseManagers.h"
#include "support/EngineFixture.h"

namespace leveltest {

using nlohmann::json;

struct LevelRecord {
    int xp;
    int coins;
};

inline json Wardrobe(const char* id, int levelUnlock, const char* title) {
    return {{"id", id}, {"title", title}, {"levelUnlock", levelUnlock}, {"price", 100}};
}

// Level records R0, R1, R2 by default (thresholds 0, 10, 20; coins 0, 5, 7). Level 2 (R1's
// panel) unlocks one item of every kind, the mask last, which has no tile picture; level 3
// (R2's panel) unlocks one hat.
inline json Catalogue(const std::vector<LevelRecord>& levels = {{0, 0}, {10, 5}, {20, 7}}) {
    json food = {{"id", "food-fruits-2-Apple"}, {"title", "Apple"}, {"levelUnlock", 1}, {"price", 10},
                 {"restors", 20}, {"shelf", 1}};
    json sack = {{"id", "dzak-vegetables-1-Sargarepa"}, {"title", "Sargarepa"}, {"levelUnlock", 1},
                 {"price", 7}, {"restors", 5}, {"time", 121}};
    json levelTable = json::array();
    for (std::size_t i = 0; i < levels.size(); ++i)
        levelTable.push_back({{"id", static_cast<int>(i) + 1}, {"xp", levels[i].xp}, {"coins", levels[i].coins}});
    return {
        {"food",
         {{"desserts", json::array()},
          {"drinks", json::array()},
          {"fast-food", json::array()},
          {"fruits", {food}},
          {"meals", json::array()},
          {"potions", json::array()},
          {"vegetables", json::array()},
          {"mixerfood", json::array()}}},
        {"dzak", {{"vegetables", {sack}}, {"fruits", json::array()}}},
        {"wardrobe",
         {{"hats", {Wardrobe("wardrobe-hat-1-Cap", 2, "Cap"), Wardrobe("wardrobe-hat-2-Crown", 3, "Crown")}},
          {"glasses", {Wardrobe("wardrobe-glasses-1-Round", 2, "Round")}},
          {"fur", {Wardrobe("wardrobe-fur-1-Grey", 2, "Grey")}},
          {"eyes", {Wardrobe("wardrobe-eyes-1-Blue", 2, "Blue")}},
          {"clothes", {Wardrobe("wardrobe-odela-1-Tuxedo", 2, "Tuxedo")}},
          {"maska", {Wardrobe("wardrobe-maska-1-Panda", 2, "Panda")}}}},
        {"Levels", levelTable},
        {"notification", {{"hungry", {{{"message", "Feed me"}}}}}},
    };
}

// The pet's states that the level-up plays; it rests in "Sit".
inline std::shared_ptr<const engine::AnimatorController> PetController() {
    json states = json::array();
    for (const char* s : {"Sit", "Idle", "Arrangment", "KadDobijeLevel", "024_twist", "level up", "lvl",
                          "SpavacaIdleBudan", "SpavaSoba"})
        states.push_back({{"name", s}, {"length", 1}, {"loop", true}});
    return engine::AnimatorController::FromJson("Pet", {{"states", states}});
}

class House : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConnectHouseStartup();  // the registry gathers the house's managers as the game's does
        std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-level-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "controllers");
        std::filesystem::copy_file(std::filesystem::path(PETHOUSE_SOURCE_DATA) / "controllers" / "PreLevel.json",
                                   folder_ / "controllers" / "PreLevel.json");
        engine::DataFolders::SetReadOnly(folder_);
        engine::AnimatorController::ClearCache();
        Play::NeSwipe = false;
        adsKovo::IMA_rewardVideo = false;
        WriteCatalogue(Catalogue());
        // The tutorial is done unless a test says otherwise.
        engine::PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::DataFolders::ResetForTests();
        engine::AnimatorController::ClearCache();
        Play::NeSwipe = false;
        adsKovo::IMA_rewardVideo = false;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void WriteCatalogue(const json& doc) { std::ofstream(folder_ / "Items.json") << doc.dump(); }
    void RemoveCatalogue() { std::filesystem::remove(folder_ / "Items.json"); }

    // Calls to the host go to a recording stand-in from here on.
    engine::StandInHost& OnDevice() {
        host_ = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host_);
        engine::Application::SetIsDevice(true);
        return *host_;
    }
    std::vector<std::string> HostMethods() {
        std::vector<std::string> out;
        for (const auto& c : host_->TakeCalls()) out.push_back(c.method);
        return out;
    }

    // Builds the house as its scene would be, runs its first frame, and lets the room
    // controller reopen the saved room (0.1 s after the start), so that a test begins with a
    // house that has settled.
    void OpenHouse() {
        engine().BuildDeferred([&] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            hud = engine::GameObject::Create("HUD", canvas);
            icons = engine::GameObject::Create("DnevnaIkonice");
            pet = &engine::GameObject::Create("Pet")->AddComponent<engine::Animator>(PetController());
            livingRoom = engine::GameObject::Create("LivingRoom");
            kitchen = engine::GameObject::Create("Kitchen");
            wcRoom = engine::GameObject::Create("WC");
            bedRoom = engine::GameObject::Create("BedRoom");
            for (engine::GameObject* r : {kitchen, wcRoom, bedRoom}) r->SetActive(false);

            gm = engine::GameObject::Create("GameManagers");
            gm->AddComponent<DatabaseManager>();
            gm->AddComponent<CameraManager>();
            player = &gm->AddComponent<PlayerManager>();
            coins = &gm->AddComponent<CoinManager>();
            gm->AddComponent<DiamantDisplay>();
            level = &gm->AddComponent<LevelManager>();
            gm->AddComponent<InventoryManager>();
            gm->AddComponent<InventoryManagerDzak>();
            gm->AddComponent<MixerManager>();
            gm->AddComponent<MixerFood>();
            gm->AddComponent<AudioManager>();
            gm->AddComponent<PrefsManager>();
            room = &gm->AddComponent<RoomManager>();
            gm->AddComponent<FoodShelfManager>();
            gm->AddComponent<ArrangementManager>();
            gm->AddComponent<WardrobeMenager>();
            gm->AddComponent<TimerDzak>();
            gm->AddComponent<PlayManager>();
            gm->AddComponent<EatManager>();
            gm->AddComponent<WCManager>();
            gm->AddComponent<Managers>();

            player->anim = pet;
            room->livingRoom = livingRoom;
            room->Kitchen = kitchen;
            room->WC = wcRoom;
            room->BedRoom = bedRoom;
            level->DnevnaIkonice = icons;
            BuildLevelUpPanel(canvas, hud, *level);
        });
        Frame();
        Seconds(kSettle);
    }
    static constexpr double kSettle = 0.2;
    // The app killed and started again: the house is built anew over the same preferences.
    void Restart() {
        engine().Reset();
        Play::NeSwipe = false;
        OpenHouse();
    }

    // One experience point at a time, as the meters give them.
    void Points(int n) {
        for (int i = 0; i < n; ++i) level->addXp(1.f);
    }
    // The room controller's close of the panel: hide it, then end the level-up.
    void ClosePanel() {
        level->levelUpCanvas->SetActive(false);
        engine::GameObject::SendMessageTo("GameManagers", "ExitLevelUpSplash");
    }

    static int PrefLevel() { return engine::PlayerPrefs::GetInt(PrefKeys::kLevel, -1); }
    static float PrefXp() { return engine::PlayerPrefs::GetFloat(PrefKeys::kXp, -1.f); }
    static float PrefThreshold() { return engine::PlayerPrefs::GetFloat(PrefKeys::kXpToLevelUp, -1.f); }
    static int PrefCoins() { return engine::PlayerPrefs::GetInt(PrefKeys::kCoins, -1); }
    std::size_t Tiles() const { return level->ItemsGroupe->children().size(); }
    std::string PetState() const { return pet->GetCurrentStateName(); }

    engine::GameObject* gm = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* icons = nullptr;
    engine::GameObject *livingRoom = nullptr, *kitchen = nullptr, *wcRoom = nullptr, *bedRoom = nullptr;
    engine::Animator* pet = nullptr;
    PlayerManager* player = nullptr;
    CoinManager* coins = nullptr;
    LevelManager* level = nullptr;
    RoomManager* room = nullptr;

private:
    std::filesystem::path folder_;
    std::shared_ptr<engine::StandInHost> host_;
};

} // namespace leveltest
