// The house's mini-games room as the house builds it: the way in from the living room, the
// game buttons pressed by name, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPress.h"
#include "support/RoomsFixture.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

class MiniGamesRoom : public testkit::RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // The games themselves are not the point here: every built scene but the house
        // becomes an empty one.
        for (const SceneIndex::Scene& s : SceneIndex::kScenes)
            if (s.index != SceneIndex::kHouse && SceneManager::IsRegistered(s.index))
                SceneManager::Register(s.index, s.name, [] {});
    }

    static void Press(const char* name) {
        GameObject* o = GameObject::FindAny(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(engine::UiPress(*o)) << name;
    }
    static int Scene() { return SceneManager::GetActiveScene().buildIndex; }
};

TEST_F(MiniGamesRoom, TheLivingRoomObjectAndButtonOpenTheRoomAndItsCloseButtonLeavesIt) {
    const std::pair<const char*, bool (*)(GameObject&)> ways[] = {
        {"MiniGames", [](GameObject& o) { return engine::ColliderPointer::Press(o); }},
        {"OpenMiniButton", [](GameObject& o) { return engine::UiPress(o); }},
    };
    Open();
    for (const auto& [name, press] : ways) {
        ASSERT_TRUE(Shown(room->livingRoom)) << name;
        ASSERT_TRUE(press(*GameObject::FindAny(name))) << name;
        Frame();
        EXPECT_TRUE(Shown(room->MiniGamesSoba)) << name;
        EXPECT_FALSE(Shown(room->livingRoom)) << name;
        EXPECT_FALSE(Shown(room->ButonsMain)) << name;
        EXPECT_EQ(PetAt(), room->PausePosition) << name;
        EXPECT_EQ(State(), "miniGame") << name;
        EXPECT_EQ(room->lastLoadedRoom, RoomManager::Rooms::MiniGames) << name;

        Press("CloseMiniGames");
        Frame();
        EXPECT_FALSE(Shown(room->MiniGamesSoba)) << name;
        EXPECT_TRUE(Shown(room->livingRoom)) << name;
        EXPECT_TRUE(Shown(room->ButonsMain)) << name;
        EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion) << name;
    }
}

// Each button by its name leaves for its game's scene; one whose scene is not in the build
// leaves the scene manager's line and the player in the house's mini-games room.
TEST_F(MiniGamesRoom, EachButtonLeavesForItsSceneOrStaysWhenTheSceneIsNotBuilt) {
    const std::pair<const char*, int> buttons[] = {
        {"OpenCircle", 2},  {"TapAndJump", 3}, {"Game", 4},       {"Bowandarrow", 5},   {"Kolca", 6},
        {"x_ox", 8},        {"MatchThree", 9}, {"Game2048", 12},  {"PticicaMain", 13},  {"PticicaScene", 14},
        {"BrickGamer", 15}, {"DrawLines", 16}, {"Donut", 17},     {"Loading", 7},       {"Bojanka", 10},
        {"LoadingBojank", 11}, {"Runner", 18},
    };
    for (const auto& [button, scene] : buttons) {
        engine::Log::Clear();
        // Each from the living room: leaving the house saves the mini-games room, which the
        // next start would reopen.
        engine::PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 0);
        Open();
        Press("OpenMiniButton");
        Frame();
        Press(button);
        Seconds(0.5);
        const bool built = SceneManager::IsRegistered(scene);
        EXPECT_EQ(Scene(), built ? scene : SceneIndex::kHouse) << button;
        const bool logged = engine::Log::Contains("no scene with build index " + std::to_string(scene));
        EXPECT_EQ(logged, !built) << button;
        if (!built) {
            EXPECT_TRUE(Shown(room->MiniGamesSoba)) << button;
            Press("CloseMiniGames");
        }
    }
}

} // namespace
