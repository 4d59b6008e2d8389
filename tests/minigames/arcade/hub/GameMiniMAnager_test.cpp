/*
 * Sends the mini-games panel the messages its buttons send and checks which scene becomes active,
 * how soon, and whether the click was played. A small house scene is built in code, with the
 * managers, a pet with an animator, the panel and the opener; the other registered scenes are
 * empty. Leaving the house destroys its objects, so tests that try several buttons go back home
 * before each one and look the panel up again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "minigames/arcade/hub/GameMiniMAnager.h"
#include "minigames/arcade/hub/MiniGames.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

constexpr int kHouse = 1;

// The interface click, as the house's managers' object receives it.
struct Clicks : engine::Behaviour {
    // Static because each load of the house makes a new Clicks object; the count is reset by hand.
    static inline int count = 0;
    void ClickFunc() { ++count; }
    // Messages are looked up by name in this table, so ClickFunc has to be listed to be reached.
    // Starting from the base table keeps the inherited names.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable::Of<Clicks>(Behaviour::Methods()).Add("ClickFunc", &Clicks::ClickFunc);
        return table;
    }
};

class MiniGamesRoom : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clicks::count = 0;
        // Every scene but 17 is in the build.
        for (int i = 0; i <= 18; ++i)
            if (i != 17) SceneManager::Register(i, "Scene" + std::to_string(i), i == kHouse ? BuildHouse : [] {});
        BackHome();
    }

    // The end-of-frame step is run by hand so that the house is in place before the frame that
    // follows, in which its new objects get their first update.
    void BackHome() {
        Clicks::count = 0;
        SceneManager::LoadScene(kHouse);
        SceneManager::EndOfFrame();
        Frame();
    }

    static void BuildHouse() {
        GameObject* managers = GameObject::Create("GameManagers");
        managers->AddComponent<Clicks>();
        // Kept in a static because the scene builder is a static function without a fixture
        // object. Each load of the house replaces the pointer, and the old one must not be used
        // after that.
        room = &managers->AddComponent<RoomManager>();
        auto& player = managers->AddComponent<PlayerManager>();
        room->Character = GameObject::Create("Character");
        // Away from the origin, so that parking the pet shows as a change of position.
        room->PausePosition = {4, -3, 2};
        // Two states are enough: the pet starts in the first, and the second is the pose the
        // runner button asks for.
        player.anim = &room->Character->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(
            "Pet", nlohmann::json::parse(R"({ "states": [ { "name": "Idle" }, { "name": "Settings" } ] })")));
        GameObject* panel = GameObject::Create("MiniGamesPanel");
        panel->AddComponent<GameMiniMAnager>();
        GameObject* opener = GameObject::Create("MiniGames");
        opener->AddComponent<MiniGames>();
    }

    static int Scene() { return SceneManager::GetActiveScene().buildIndex; }
    static inline RoomManager* room = nullptr;
};

TEST_F(MiniGamesRoom, GameButtonsClickThenLeaveForTheirSceneAfterFourTenths) {
    const std::pair<const char*, int> buttons[] = {
        {"OpenCircle", 2}, {"TapAndJump", 3}, {"Game", 4},        {"Bowandarrow", 5},   {"Kolca", 6},
        {"x_ox", 8},       {"MatchThree", 9}, {"Game2048", 12},   {"PticicaMain", 13},  {"PticicaScene", 14},
        {"BrickGamer", 15}, {"DrawLines", 16},
    };
    for (const auto& [button, scene] : buttons) {
        // The button before has left for another scene, so the house and its panel must be loaded
        // afresh.
        BackHome();
        GameObject::Find("MiniGamesPanel")->SendMessage(button);
        EXPECT_EQ(Clicks::count, 1) << button;
        // The two waits enclose the delay: still in the house after 0.38 seconds, gone by 0.43.
        Seconds(0.38);
        EXPECT_EQ(Scene(), kHouse) << button;
        Seconds(0.05);
        EXPECT_EQ(Scene(), scene) << button;
    }
}

TEST_F(MiniGamesRoom, LoadingButtonsLeaveAtOnceWithoutASound) {
    for (const auto& [button, scene] : {std::pair{"Loading", 7}, {"Bojanka", 10}, {"LoadingBojank", 11}}) {
        BackHome();
        GameObject::Find("MiniGamesPanel")->SendMessage(button);
        // A single frame is enough here, as these buttons have no delay.
        Frame();
        EXPECT_EQ(Scene(), scene) << button;
        EXPECT_EQ(Clicks::count, 0) << button;
    }
}

TEST_F(MiniGamesRoom, TheRunnerPosesThePetFirst) {
    // Kept past the house to see the pose the frame's animation step gave it.
    GameObject::DontDestroyOnLoad(room->Character);
    // Fetched while the house is still loaded; it stays valid afterwards because the pet is kept
    // across the scene change.
    auto* pet = room->Character->GetComponent<engine::Animator>();
    GameObject::Find("MiniGamesPanel")->SendMessage("Runner");
    Frame();
    EXPECT_EQ(Scene(), 18);
    EXPECT_EQ(pet->GetCurrentStateName(), "Settings");
}

TEST_F(MiniGamesRoom, AGameNotInTheBuildKeepsThePlayerInTheHouse) {
    GameObject::Find("MiniGamesPanel")->SendMessage("Donut");
    // Well past the delay of the other buttons, so the load has been tried and refused by the time
    // the scene is checked.
    Seconds(1);
    EXPECT_EQ(Scene(), kHouse);
    EXPECT_TRUE(engine::Log::Contains("no scene with build index 17"));
}

TEST_F(MiniGamesRoom, OpeningTheRoomParksThePet) {
    GameObject* opener = GameObject::Find("MiniGames");
    opener->SendMessage("OpenMiniButton");
    EXPECT_EQ(room->Character->transform().position(), (engine::Vector3{4, -3, 2}));
    // Moved back to the origin so that the second check cannot pass on the position left by the
    // first.
    room->Character->transform().SetPosition({0, 0, 0});
    opener->GetComponent<MiniGames>()->OnMouseDown();
    EXPECT_EQ(room->Character->transform().position(), (engine::Vector3{4, -3, 2}));
    // Closing is a message too, and it must not leave the house.
    opener->SendMessage("Close");
    EXPECT_EQ(Scene(), kHouse);
}

} // namespace
