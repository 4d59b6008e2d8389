/*
 * Checks how missions gather progress during a run, how finishing them leads to a higher rank, and
 * how the mission list shows and pays them. Missions live in the profile, so tests change them
 * there, then run frames or press buttons and read the same objects back. The runner is made
 * invincible for the long runs, because a death would cut the progress short.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/AllLaneObstacle.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/MissionEntry.h"
#include "minigames/action/runner/MissionUI.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"
#include "support/RunnerFixture.h"

using engine::GameObject;
using Type = MissionBase::MissionType;

namespace {

class MissionsTest : public testkit::RunnerTest {
protected:
    static PlayerData& P() { return *PlayerData::instance(); }
    // The profile's missions become one of each kind.
    static void OneOfEach() {
        P().missions.clear();
        // The numbers 0 to 4 are the mission kinds. The high maximum keeps any of them from being
        // completed while the test is still reading its progress.
        for (int t = 0; t < 5; ++t) {
            auto m = MissionBase::GetNewMissionFromType(t);
            m->max = 1000;
            m->reward = 1;
            P().missions.push_back(m);
        }
    }
    // Throws when the kind is absent, so a missing mission fails the test there and no null
    // pointer is followed.
    static MissionBase& Mission(Type t) {
        for (auto& m : P().missions)
            if (m->GetMissionType() == t) return *m;
        throw std::logic_error("no such mission");
    }
    // Searches the zones of the theme for the first all-lane barrier and returns the template
    // itself, not one placed on the track. Callers must instantiate it before moving it. Null
    // means the theme has none.
    static AllLaneObstacle* Barrier(const ThemeData& theme) {
        for (const auto& z : theme.zones)
            for (TrackSegment* s : z.templateList)
                for (Obstacle* o : s->possibleObstacles)
                    if (auto* a = dynamic_cast<AllLaneObstacle*>(o)) return a;
        return nullptr;
    }
};

TEST_F(MissionsTest, MissionsFollowTheRunEachFrame) {
    ASSERT_TRUE(OpenRunner());
    OneOfEach();
    track().invincible = true;
    StartRun();
    Frames(120);
    // Exact equality holds because progress is set from the same distance within the frame; adding
    // up small steps separately could drift from it.
    EXPECT_EQ(Mission(Type::SINGLE_RUN).progress, track().worldDistance());
    EXPECT_EQ(Mission(Type::MULTIPLIER).progress, static_cast<float>(track().multiplier()));
    EXPECT_EQ(Mission(Type::PICKUP).progress, static_cast<float>(runner().coins()));

    // Sliding counts the distance slid, not the running before it.
    const float before = Mission(Type::SLIDING).progress;
    EXPECT_EQ(before, 0.f);
    const float start = track().worldDistance();
    runner().Slide();
    RunUntil([this] { return !runner().isSliding(); }, 2);
    const float slid = track().worldDistance() - start;
    EXPECT_NEAR(Mission(Type::SLIDING).progress, slid, 0.2f);
    // Another second of plain running must leave the slide's progress where it was.
    Frames(60);
    EXPECT_NEAR(Mission(Type::SLIDING).progress, slid, 0.2f);

    // A jump over an all-lane barrier counts once per barrier.
    AllLaneObstacle* barrier = Barrier(*track().currentTheme());
    ASSERT_NE(barrier, nullptr);
    // Puts a fresh copy of the barrier right where the runner is, so that the jump passes over it
    // without waiting for one on the track.
    auto under = [&] {
        GameObject* o = GameObject::Instantiate(barrier->gameObject());
        o->transform().SetPosition(runner().transform().position());
        return o;
    };
    RunUntil([this] { return track().isMoving(); }, 2);
    runner().Jump();
    GameObject* first = under();
    Frames(2);
    EXPECT_EQ(Mission(Type::OBSTACLE_JUMP).progress, 1.f);
    // The same barrier is brought back under the runner, and the count must stay at 1, as it has
    // already been counted.
    first->transform().SetPosition(runner().transform().position());
    Frame();
    EXPECT_EQ(Mission(Type::OBSTACLE_JUMP).progress, 1.f);
    // The counted barrier is removed before a new copy is placed, so the rise to 2 can only come
    // from the new one.
    GameObject::Destroy(first);
    under();
    Frame();
    EXPECT_EQ(Mission(Type::OBSTACLE_JUMP).progress, 2.f);

    // A new run starts the distance and multiplier missions again and goes on counting the others.
    const float coins = Mission(Type::PICKUP).progress;
    track().StopMove();
    game().QuitToLoadout();
    StartRun();
    EXPECT_LT(Mission(Type::SINGLE_RUN).progress, 1.f);
    EXPECT_EQ(Mission(Type::OBSTACLE_JUMP).progress, 2.f);
    // Not an exact match, since the new run may already have picked up coins.
    EXPECT_GE(Mission(Type::PICKUP).progress, coins);
}

TEST_F(MissionsTest, RunningThreeHundredMetresRaisesTheRank) {
    ASSERT_TRUE(OpenRunner());
    track().invincible = true;
    StartRun();
    // At most 60 seconds are allowed for the distance. One more frame then lets the missions take
    // it in before the rank is read.
    ASSERT_TRUE(RunUntil([this] { return track().worldDistance() > 300; }, 60));
    Frame();
    EXPECT_EQ(P().rank, 1);
    PlayerData::ResetForTests();
    PlayerData::Create();
    EXPECT_EQ(P().rank, 1);
}

TEST_F(MissionsTest, TheListShowsProgressAndClaimsFinishedMissions) {
    ASSERT_TRUE(OpenRunner());
    P().missions[0]->max = 500;
    // The fraction is cut off and not rounded: 12.7 has to show as "12 / 500". The second mission
    // stands at 20 of 20, so its row must offer the claim button in place of the progress.
    P().missions[0]->progress = 12.7f;
    P().missions[1]->max = 20;
    P().missions[1]->progress = 20;
    P().missions[1]->reward = 3;
    ASSERT_TRUE(Press("MissionButton"));
    GameObject* place = GameObject::FindAny("MissionPlace");
    Frame();
    ASSERT_EQ(place->children().size(), 2u);
    MissionEntry& open = *place->children()[0]->GetComponent<MissionEntry>();
    MissionEntry& done = *place->children()[1]->GetComponent<MissionEntry>();
    EXPECT_EQ(open.progressText->text, "12 / 500");
    EXPECT_FALSE(open.claimButton->gameObject().activeSelf());
    EXPECT_EQ(open.descText->text, P().missions[0]->GetMissionDesc());
    EXPECT_TRUE(done.claimButton->gameObject().activeSelf());
    EXPECT_FALSE(done.progressText->gameObject().activeSelf());
    EXPECT_EQ(done.rewardText->text, "3");

    // Holding on to the unfinished mission shows that claiming replaces only the finished one:
    // there are two missions again, and the first is still this object.
    const auto kept = P().missions[0];
    done.claimButton->Click();
    EXPECT_EQ(P().premium, 3);
    ASSERT_EQ(P().missions.size(), 2u);
    EXPECT_EQ(P().missions[0], kept);
    // A frame passes before the rows are counted, so old rows left beside the new ones would give
    // more than 2.
    Frame();
    EXPECT_EQ(place->children().size(), 2u);  // the list is made again
    Press("MissionCloseButton");
    EXPECT_FALSE(GameObject::FindAny("MissionPopup")->activeSelf());
}

} // namespace
