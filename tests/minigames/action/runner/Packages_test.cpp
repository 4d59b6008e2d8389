/*
 * Checks how character and theme packages are read from JSON into the two lookup tables, and what
 * is logged when a package is missing or malformed. The first tests write small packages into a
 * folder of their own and point the read-only data there, while the last reads the packages the
 * game comes with. Loading begins when the profile is created and goes on over several frames, so
 * a test has to wait for both tables before looking anything up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/physics/Collider.h"
#include "minigames/action/runner/AllLaneObstacle.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/CharacterAccessories.h"
#include "minigames/action/runner/CharacterDatabase.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/Missile.h"
#include "minigames/action/runner/PatrollingObstacle.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/PowerupTemplates.h"
#include "minigames/action/runner/RestartRunning.h"
#include "minigames/action/runner/SimpleBarricade.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeDatabase.h"
#include "minigames/action/runner/TrackSegment.h"
#include "support/RunnerFixture.h"

using engine::Log;

namespace {

class PackagesTest : public testkit::RunnerTest {
protected:
    // Must come before Write or Package, which build their paths on the folder set here. The Walk
    // controller is written as well, because the character descriptors in these tests refer to it
    // by name.
    void UseFolder() {
        folder_ = writable() + "/readonly";
        engine::DataFolders::SetReadOnly(folder_);
        Write("controllers/Walk.json", R"({ "states": [ { "name": "Walk", "loop": true } ] })");
    }
    void Write(const std::string& rel, const std::string& text) {
        const auto path = std::filesystem::path(folder_) / rel;
        // Package names contain slashes, such as "characters/ann", so the folders in between have
        // to be made first.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and is complete before anything loads it.
        std::ofstream(path) << text;
    }
    // Wraps one asset in a package file. The data goes in as it is, without quoting, so it must
    // already be valid JSON.
    void Package(const std::string& name, const std::string& asset, const std::string& kind, const std::string& data) {
        Write("AssetBundles/Android/" + name + ".json",
              R"({"assets": [{"name": ")" + asset + R"(", "kind": ")" + kind + R"(", "data": )" + data + "}]}");
    }
    // Creating the profile starts the loading, and frames then run until both tables report
    // loaded. Broken packages do not hold this up; only a load that never finishes gives false
    // after two seconds.
    bool LoadPackages() {
        PlayerData::Create();
        return RunUntil([] { return CharacterDatabase::loaded() && ThemeDatabase::loaded(); }, 2);
    }
    // A theme with just the parts the loader insists on: the three collectibles, a segment with
    // two path points and one zone. It names no obstacles, which must be allowed.
    static constexpr const char* kTheme = R"({"themeName": "Dusk",
        "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
        "segments": {"Flat": {"path": [[0, 0, 0], [0, 0, 10]]}},
        "zones": [{"length": 100, "segments": ["Flat"]}]})";

    std::string folder_;
};

TEST_F(PackagesTest, DescriptorsFillBothTablesAndBrokenPackagesAreLoggedAndSkipped) {
    UseFolder();
    // Six entries cover the outcomes: a good character, one without a name, one without a file, a
    // good theme, one that is not JSON, and one whose folder is neither characters nor themes.
    Write("AssetBundles/Android/manifest.json",
          R"({"packages": ["characters/ann", "characters/nameless", "characters/gone", "themes/dusk", "themes/text", "sounds/x"]})");
    Package("characters/ann", "character", "Character",
            R"({"characterName": "Ann", "controller": "Walk", "accessories": [{"accessoryName": "Hat"}]})");
    Package("characters/nameless", "character", "Character", R"({"controller": "Walk"})");
    Package("themes/dusk", "themeData", "ThemeData", kTheme);
    Write("AssetBundles/Android/themes/text.json", "not json");

    PlayerData::Create();
    // Nothing is there before the packages have loaded.
    EXPECT_FALSE(CharacterDatabase::loaded());
    // Before loading, the lookups give null and so does the table itself, which lets callers tell
    // "not loaded yet" from "loaded but empty".
    EXPECT_EQ(CharacterDatabase::GetCharacter("Ann"), nullptr);
    EXPECT_EQ(CharacterDatabase::dictionary(), nullptr);
    EXPECT_EQ(ThemeDatabase::GetThemeData("Dusk"), nullptr);
    ASSERT_TRUE(LoadPackages());

    CharacterRunner* ann = CharacterDatabase::GetCharacter("Ann");
    ASSERT_NE(ann, nullptr);
    ASSERT_EQ(ann->accessories.size(), 1u);
    // Accessories start switched off; the loadout and the run turn on the one that was chosen.
    EXPECT_FALSE(ann->accessories[0]->gameObject().activeSelf());
    // Only Ann is entered. The nameless and the missing character must not leave an entry behind.
    EXPECT_EQ(CharacterDatabase::dictionary()->size(), 1u);
    auto dusk = ThemeDatabase::GetThemeData("Dusk");
    ASSERT_TRUE(dusk);
    EXPECT_EQ(dusk->zones.size(), 1u);
    EXPECT_EQ(dusk->zones[0].templateList[0]->obstaclePositions.size(), 0u);
    EXPECT_EQ(ThemeDatabase::dictionnary()->size(), 1u);
    EXPECT_TRUE(Log::Contains("package malformed: characters/nameless: characterName: needs a text"));
    EXPECT_TRUE(Log::Contains("package missing: characters/gone (AssetBundles/Android/characters/gone.json)"));
    EXPECT_TRUE(Log::Contains("package malformed: themes/text: not JSON"));
    // An entry of an unknown kind is passed over silently, neither loaded nor reported.
    EXPECT_FALSE(Log::Contains("sounds/x"));

    // The templates outlive the scene and the tables are not loaded again.
    OpenScene(7);
    // The log and the loading flag are looked at afresh after the scene change, and an unchanged
    // pointer shows that the character was kept and not built a second time.
    Log::Clear();
    PlayerData::Create();
    EXPECT_FALSE(AssetBundlesDatabaseHandler::loading());
    EXPECT_EQ(CharacterDatabase::GetCharacter("Ann"), ann);
}

TEST_F(PackagesTest, ThemeDescriptorsNameWhatIsWrong) {
    UseFolder();
    // Each pair holds a descriptor and the message expected for it, which gives the path to the
    // faulty field. The first four also have an empty zones list, yet expect the message about the
    // collectible, path or obstacle, so those have to be found before the zones are looked at.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"themeName": "A", "collectibles": {"coin": {}, "premium": {}}, "segments": {}, "zones": []})",
         "collectibles.diamond: needs an object"},
        {R"({"themeName": "A", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
             "segments": {"S": {"path": [[0, 0, 0]]}}, "zones": []})",
         "segments.S.path: needs at least 2 points"},
        {R"({"themeName": "A", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
             "obstacles": {"O": {"kind": "Boulder"}}, "segments": {}, "zones": []})",
         "obstacles.O.kind: \"Boulder\" is not a kind of obstacle"},
        {R"({"themeName": "A", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
             "segments": {"S": {"path": [[0, 0, 0], [0, 0, 5]], "obstacles": ["Wall"]}}, "zones": []})",
         "segments.S.obstacles: no obstacle named \"Wall\""},
        {R"({"themeName": "A", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
             "segments": {"S": {"path": [[0, 0, 0], [0, 0, 5]]}}, "zones": []})",
         "zones: needs at least one zone"},
    };
    std::string manifest = R"({"packages": [)";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Package("themes/t" + std::to_string(i), "themeData", "ThemeData", cases[i].first);
        // Builds the list by hand with a comma before every entry but the first, giving
        // "themes/t0", "themes/t1" and so on. The number is the index of the case, which ties each
        // log line to its descriptor.
        manifest += (i ? ", " : "") + std::string("\"themes/t") + std::to_string(i) + "\"";
    }
    Write("AssetBundles/Android/manifest.json", manifest + "]}");
    ASSERT_TRUE(LoadPackages());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(Log::Contains("package malformed: themes/t" + std::to_string(i) + ": " + cases[i].second)) << cases[i].second;
    // The table exists but is empty: loading finished although every package was rejected.
    EXPECT_TRUE(ThemeDatabase::dictionnary()->empty());
}

TEST_F(PackagesTest, TheGamesPackagesHoldTwoCharactersAndTheDayTheme) {
    // UseFolder is not called here, so the fixture's own data folder is read.
    ASSERT_TRUE(LoadPackages());
    // The part after << is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    ASSERT_NE(CharacterDatabase::GetCharacter("Jimmy"), nullptr);
    ASSERT_NE(CharacterDatabase::GetCharacter("Raccoon"), nullptr);
    const auto& controller = CharacterDatabase::GetCharacter("Jimmy")->animator->runtimeAnimatorController();
    // The lookups return an index, and a negative one means the name was not found. The game
    // drives the animator by these names, so a renamed parameter or state has to fail here.
    for (const char* p : {"Dead", "Moving", "Jumping", "JumpSpeed", "Sliding", "Hit"}) EXPECT_GE(controller->FindParameter(p), 0) << p;
    for (const char* s : {"Start", "runStart"}) EXPECT_GE(controller->FindState(s), 0) << s;
    bool restarts = false;
    // At least one state must carry the RestartRunning behaviour; which one it is does not matter.
    for (const auto& s : controller->states()) restarts = restarts || s.Carries(RestartRunning::kName);
    EXPECT_TRUE(restarts);

    auto day = ThemeDatabase::GetThemeData("Day");
    ASSERT_TRUE(day);
    EXPECT_GE(day->zones.size(), 2u);
    EXPECT_FALSE(day->cloudTemplates.empty());
    // The flags are gathered over every zone, as no single segment needs to offer the four kinds
    // of obstacle.
    bool barricade = false, allLane = false, patrol = false, missile = false;
    for (const auto& zone : day->zones)
        for (TrackSegment* s : zone.templateList) {
            EXPECT_GE(s->pathParent->children().size(), 2u);
            EXPECT_FALSE(s->obstaclePositions.empty());
            for (Obstacle* o : s->possibleObstacles) {
                barricade = barricade || dynamic_cast<SimpleBarricade*>(o);
                allLane = allLane || dynamic_cast<AllLaneObstacle*>(o);
                patrol = patrol || dynamic_cast<PatrollingObstacle*>(o);
                missile = missile || dynamic_cast<Missile*>(o);
                // Layers are part of what a package must deliver: 9 for obstacles, 8 for
                // collectibles and 10 for power-ups, as checked here and below.
                EXPECT_EQ(o->gameObject().layer(), 9);
            }
        }
    EXPECT_TRUE(barricade && allLane && patrol && missile);
    for (engine::GameObject* c : {day->collectibleTemplate, day->premiumCollectible, day->DiamontCollectible}) {
        EXPECT_EQ(c->layer(), 8);
        // Asserted and not just expected, because the next line follows the pointer.
        ASSERT_NE(c->GetComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(c->GetComponent<engine::Collider>()->isTrigger());
    }
    EXPECT_TRUE(day->premiumCollectible->GetComponent<Coin>()->isPremium);
    EXPECT_TRUE(day->DiamontCollectible->GetComponent<Coin>()->isDiamond);

    auto powerups = PowerupTemplates::Database();
    ASSERT_EQ(powerups->consumbales.size(), 4u);
    // The lookup by type below depends on this call, so it has to come first.
    powerups->Load();
    for (auto type : {ConsumableType::COIN_MAG, ConsumableType::SCORE_MULTIPLAYER, ConsumableType::INVINCIBILITY,
                      ConsumableType::EXTRALIFE}) {
        Consumable* c = ConsumableDatabase::GetConsumbale(type);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->gameObject().layer(), 10);
        // Checked for the extra life too, so even a power-up with an instant effect needs a
        // duration above zero.
        EXPECT_GT(c->duration, 0.f);
    }
}

} // namespace
