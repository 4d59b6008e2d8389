/*
 * Runs the track frame by frame and checks how segments are laid, filled, dropped and cleared, and
 * how speed, pickups and obstacles behave. Some tests replace the theme with a small one, which
 * must happen before the scene opens, so that the outcome can be worked out by hand. Others start
 * an endless run and look at each new segment as it is added at the far end. Tests of a single
 * segment or obstacle make their own copy from a theme's template and call its methods directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/RenderSettings.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/Missile.h"
#include "minigames/action/runner/Obstacle.h"
#include "minigames/action/runner/PatrollingObstacle.h"
#include "minigames/action/runner/SimpleBarricade.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeDatabase.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"
#include "support/RunnerFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct Pickups {
    std::vector<float> coins;  // distance along the segment of each, by its step
    int premium = 0, diamond = 0;
    // -1 means that none was found, since places on a segment start at 0.
    float premiumAt = -1, diamondAt = -1;
};

class TrackTest : public testkit::RunnerTest {
protected:
    // Copies carry the template's name with a suffix, so "A(Clone)" gives "A". A name without the
    // suffix comes back whole.
    static std::string TemplateOf(const TrackSegment* s) {
        std::string n = s->gameObject().name();
        return n.substr(0, n.find("(Clone)"));
    }
    // Where things lie along the segment (its path runs along its local z).
    static float Along(const TrackSegment& s, const GameObject& o) {
        // Rounds to hundredths, so that small errors from the transforms vanish and a value such
        // as 1.5 can be compared exactly.
        return std::round(s.transform().InverseTransformPoint(o.transform().position()).z * 100) / 100;
    }
    // Coins hang under the collectible node, while premium tokens and diamonds are direct children
    // of the segment, so the two places are searched separately.
    static Pickups PickupsOf(const TrackSegment& s) {
        Pickups p;
        for (const auto& c : s.collectibleTransform->children()) p.coins.push_back(Along(s, *c));
        for (const auto& c : s.gameObject().children())
            if (Coin* coin = c->GetComponent<Coin>()) {
                if (coin->isPremium) ++p.premium, p.premiumAt = Along(s, *c);
                if (coin->isDiamond) ++p.diamond, p.diamondAt = Along(s, *c);
            }
        // Sorted by distance, so that checks do not depend on the order of the children.
        std::sort(p.coins.begin(), p.coins.end());
        return p;
    }
    static bool Empty(const TrackSegment& s) {
        // A segment without pickups has three children of its own; a premium token or diamond
        // would be a fourth.
        return s.objectRoot->children().empty() && s.collectibleTransform->children().empty() && s.gameObject().children().size() == 3;
    }
    // Runs the moving track for `seconds`, calling `each` once per new segment with the
    // seconds of movement so far.
    template <class F>
    void RunNoting(double seconds, F each) {
        // Compares the last segment once a frame, so it counts on at most one being added per
        // frame. The run must already be started, because the loop ends only after enough moving
        // time.
        TrackSegment* last = track().segments().back();
        double moved = 0;
        while (moved < seconds) {
            Frame();
            // Waiting time before the track moves is left out, as the pickup delays are measured
            // in running time.
            if (track().isMoving()) moved += 1.0 / 60.0;
            if (track().segments().back() != last) {
                last = track().segments().back();
                each(*last, moved);
            }
        }
    }
};

TEST_F(TrackTest, ARunStartsWithTenSegmentsTheFirstTwoEmpty) {
    ASSERT_TRUE(StartEndlessRun());
    const auto& ahead = track().segments();
    ASSERT_EQ(ahead.size(), 10u);
    EXPECT_TRUE(Empty(*ahead[0]));
    EXPECT_TRUE(Empty(*ahead[1]));
    for (std::size_t i = 2; i < ahead.size(); ++i) EXPECT_FALSE(Empty(*ahead[i])) << i;
    // Each segment begins where the one before ends.
    for (std::size_t i = 1; i < ahead.size(); ++i) {
        // The end of one path and the start of the next must meet within a thousandth of a unit,
        // or the runner would jump at the join.
        Vector3 exit, entry;
        engine::Quaternion r;
        ahead[i - 1]->GetPointAt(1, exit, r);
        ahead[i]->GetPointAt(0, entry, r);
        EXPECT_LT(Vector3::Distance(exit, entry), 1e-3f) << i;
    }
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_EQ(engine::RenderSettings::fogColor(), track().currentTheme()->fogColor);
}

TEST_F(TrackTest, ZonesFollowEachOtherAndNoSegmentFollowsItself) {
    // The first zone has one template, so it has to repeat; the second has two, so a repeat can be
    // avoided.
    UseTheme(R"({"themeName": "Day", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
        "segments": {"A": {"path": [[0, 0, 0], [0, 0, 10]]}, "B": {"path": [[0, 0, 0], [0, 0, 10]]},
                     "C": {"path": [[0, 0, 0], [0, 0, 10]]}},
        "zones": [{"length": 60, "segments": ["A"]}, {"length": 1000, "segments": ["B", "C"]}]})");
    ASSERT_TRUE(StartEndlessRun());
    // Begins with the segments laid at the start, and the callback then appends later ones in the
    // order they appear.
    std::vector<std::string> made;
    for (TrackSegment* s : track().segments()) made.push_back(TemplateOf(s));
    RunNoting(20, [&](TrackSegment& s, double) { made.push_back(TemplateOf(&s)); });
    // The single segment of the first zone repeats until the zone's 60 m are run.
    ASSERT_GE(made.size(), 20u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(made[i], "A") << i;
    const auto firstB = std::find_if(made.begin(), made.end(), [](const std::string& n) { return n != "A"; });
    ASSERT_NE(firstB, made.end());
    for (auto it = firstB; it != made.end(); ++it) {
        EXPECT_NE(*it, "A");
        // The first segment after the change has an A before it, so comparison starts with the one
        // after.
        if (it != firstB) {
            // With just B and C to choose from, avoiding repeats means that they alternate.
            EXPECT_NE(*it, *(it - 1));
        }
    }
}

TEST_F(TrackTest, AStepWithAllThreeLanesBlockedPlacesNothing) {
    UseTheme(R"({"themeName": "Day", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
        "obstacles": {"Wall": {"kind": "AllLaneObstacle", "size": [3, 0.5, 0.3]}},
        "segments": {"S": {"path": [[0, 0, 0], [0, 0, 15]], "obstaclePositions": [0.5], "obstacles": ["Wall"]}},
        "zones": [{"length": 1000, "segments": ["S"]}]})");
    ASSERT_TRUE(OpenRunner());
    StartRun();
    // The first two segments are kept empty, so the one at index 2 is the first that holds
    // anything.
    const Pickups p = PickupsOf(*track().segments()[2]);
    // Steps every 1.5 m; the wall stands at 7.5 m across all three lanes.
    EXPECT_EQ(p.coins, (std::vector<float>{0, 1.5f, 3, 4.5f, 6, 9, 10.5f, 12, 13.5f}));
    EXPECT_EQ(track().segments()[2]->objectRoot->children().size(), 1u);
}

TEST_F(TrackTest, PremiumTokensAndDiamondsComeAtMostOncePerSegmentAfterTheirWait) {
    ASSERT_TRUE(StartEndlessRun());
    // Also marks that no token was seen yet. With -1 as the start, the first token noted must come
    // at 2 seconds or later, and the ones after it at least 3 seconds apart.
    double lastPremium = -1;
    bool diamondSeen = false;
    RunNoting(45, [&](TrackSegment& s, double moved) {
        const Pickups p = PickupsOf(s);
        EXPECT_LE(p.premium, 1);
        EXPECT_LE(p.diamond, 1);
        if (p.premium && p.diamond) {
            // When a segment has both, the token lies nearer to its start.
            EXPECT_LT(p.premiumAt, p.diamondAt);
        }
        if (p.premium) {
            // The small allowance covers rounding from adding up sixtieths of a second.
            EXPECT_GE(moved - lastPremium, 3.0 - 1e-6);
            lastPremium = moved;
        }
        if (p.diamond) {
            EXPECT_GE(moved, 15.0) << "a diamond before 15 s of running";
            diamondSeen = true;
        }
    });
    EXPECT_GE(lastPremium, 0);
    EXPECT_TRUE(diamondSeen);
}

TEST_F(TrackTest, SpeedGrowsToTheTopAndTheMultiplierSteps) {
    ASSERT_TRUE(StartEndlessRun());
    std::map<int, float> firstSpeed;  // multiplier -> the lowest speed it was seen at
    float lastSpeed = track().speed();
    EXPECT_EQ(lastSpeed, track().minSpeed);
    // 27 seconds at 0.2 a second leave room for a rise of 5.4, enough to reach the top and stay
    // there for a while.
    for (int i = 0; i < 60 * 27; ++i) {
        Frame();
        const float s = track().speed();
        // The multiplier goes up by one for each 1.25 of speed from 6.25 on and reaches 5 at the
        // top speed of 10.
        const int expected = s < 6.25f ? 1 : s < 7.5f ? 2 : s < 8.75f ? 3 : s < 10.f ? 4 : 5;
        ASSERT_EQ(track().multiplier(), expected) << "at speed " << s;
        // It grows by 0.2 a second and is set back to the top once it has passed it.
        if (lastSpeed < track().maxSpeed) {
            EXPECT_NEAR(s - lastSpeed, 0.2f / 60.f, 1e-4f);
        }
        // Speed may pass the top by one frame's growth, about 0.0033, before it is set back.
        EXPECT_LE(s, track().maxSpeed + 0.2f / 60.f);
        lastSpeed = s;
        if (!firstSpeed.count(expected)) firstSpeed[expected] = s;
    }
    EXPECT_EQ(track().speed(), 10.f);
    // Shows that no multiplier from 1 to 5 was skipped.
    EXPECT_EQ(firstSpeed.size(), 5u);
    EXPECT_NEAR(track().speedRatio(), 1.f, 1e-6);
}

TEST_F(TrackTest, TheWorldMovesBackToTheOriginAndCoinsComeBackToThePool) {
    ASSERT_TRUE(StartEndlessRun());
    float farthest = 0;
    bool freed = false;
    // Coins are taken and given back all the time, so the free count is compared frame by frame: a
    // rise between two frames shows that some came back.
    std::size_t free = Coin::coinPool->freeCount();
    for (int i = 0; i < 60 * 30; ++i) {
        Frame();
        farthest = std::max(farthest, runner().transform().position().magnitude());
        freed = freed || Coin::coinPool->freeCount() > free;
        free = Coin::coinPool->freeCount();
    }
    // The distance run keeps growing while the runner's position stays near the origin, so the two
    // checks together show that the world was moved back on the way.
    EXPECT_GT(track().worldDistance(), 200.f);
    // The half unit allows for the last step taken before the shift and for the runner's offset
    // from the path.
    EXPECT_LE(farthest, 100.5f);
    EXPECT_TRUE(freed);
    // Every coin on the track came from the pool's 256: none was made anew.
    int coins = 0;
    // Adds 1 for each match, counting coins on the track together with those waiting in the pool.
    for (GameObject* o : engine::AllSceneObjects(true)) coins += o->name() == "Coin(Clone)";
    EXPECT_EQ(coins, 256);
    // Segments behind are dropped 30 units back.
    for (TrackSegment* s : track().pastSegments()) EXPECT_GT(s->transform().position().z - runner().transform().position().z, -30.f);
}

TEST_F(TrackTest, SegmentPathsInterpolateAndClamp) {
    UseTheme(R"({"themeName": "Day", "collectibles": {"coin": {}, "premium": {}, "diamond": {}},
        "segments": {"Bend": {"path": [[0, 0, 0], [0, 0, 10], [10, 0, 20]]}},
        "zones": [{"length": 1000, "segments": ["Bend"]}]})");
    ASSERT_TRUE(OpenRunner());
    TrackSegment* bend = ThemeDatabase::GetThemeData("Day")->zones[0].templateList[0];
    // Works on a copy, so that the template in the theme stays as it is.
    GameObject* copy = GameObject::Instantiate(bend->gameObject());
    TrackSegment& s = *copy->GetComponent<TrackSegment>();
    // The two straight pieces measure 10 and the root of 200, about 14.14.
    EXPECT_NEAR(s.worldLength(), 10 + std::sqrt(200.f), 1e-4);
    Vector3 p;
    engine::Quaternion r;
    // Positions are shared out evenly by piece, not by length: 0.25 of two pieces is 0.5, halfway
    // along the first.
    s.GetPointAt(0.25f, p, r);
    EXPECT_LT(Vector3::Distance(p, {0, 0, 5}), 1e-4f);
    EXPECT_NEAR(r.eulerAngles().y, 22.5f, 0.01f);  // halfway from straight on to the bend's 45 degrees
    s.GetPointAt(-1, p, r);
    EXPECT_LT(Vector3::Distance(p, Vector3::zero()), 1e-4f);
    s.GetPointAt(2, p, r);
    EXPECT_LT(Vector3::Distance(p, {10, 0, 20}), 1e-4f);
    // World units are divided by the whole length first, so this is 0.75 of two pieces, or 1.5:
    // halfway along the second, between (0, 0, 10) and (10, 0, 20).
    s.GetPointAtInWorldUnit(s.worldLength() * 0.75f, p, r);
    EXPECT_LT(Vector3::Distance(p, {5, 0, 15}), 1e-3f);
}

TEST_F(TrackTest, ObstaclesSpawnOnTheirLanes) {
    ASSERT_TRUE(OpenRunner());
    auto day = ThemeDatabase::GetThemeData("Day");
    GameObject* copy = GameObject::Instantiate(day->zones[0].templateList[0]->gameObject());
    TrackSegment& segment = *copy->GetComponent<TrackSegment>();
    // The track did not make this copy, so its manager has to be set by hand before an obstacle
    // spawns on it.
    segment.manager = &track();
    Obstacle* barricade = nullptr;
    Obstacle* missile = nullptr;
    // Searches the templates of every zone by actual class, so the test does not depend on which
    // segment lists which obstacle.
    for (const auto& z : day->zones)
        for (TrackSegment* t : z.templateList)
            for (Obstacle* o : t->possibleObstacles) {
                if (dynamic_cast<SimpleBarricade*>(o)) barricade = o;
                if (dynamic_cast<Missile*>(o)) missile = o;
            }
    ASSERT_TRUE(barricade && missile);
    // One or two barricades on neighbouring lanes, the right-most lane followed by the left.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 60; ++i) {
        // Spawned objects pile up under the same root, so the count before the call marks where
        // this round's barricades begin.
        const std::size_t before = segment.objectRoot->children().size();
        barricade->Spawn(segment, 0.5f);
        std::vector<int> lanes;
        for (std::size_t k = before; k < segment.objectRoot->children().size(); ++k)
            lanes.push_back(static_cast<int>(std::lround(segment.objectRoot->children()[k]->transform().position().x)));
        ASSERT_GE(lanes.size(), 1u);
        ASSERT_LE(lanes.size(), 2u);
        if (lanes.size() == 2) {
            // A second barricade goes one lane to the right, and after lane 1 it wraps to -1. The
            // pairs are (-1, 0), (0, 1) and (1, -1).
            EXPECT_EQ(lanes[1], lanes[0] == 1 ? -1 : lanes[0] + 1);
        }
        seen.insert(lanes);
    }
    EXPECT_EQ(seen.size(), 6u);  // three single lanes and three pairs

    missile->Spawn(segment, 0.5f);
    // The missile was spawned last, so it is the last child.
    GameObject* m = segment.objectRoot->children().back().get();
    EXPECT_LT(Vector3::Distance(m->transform().forward(), Vector3::back()), 1e-4f);  // facing the runner
}

TEST_F(TrackTest, AnImpactPlaysTheObstaclesAnimationAndSound) {
    ASSERT_TRUE(OpenRunner());
    auto day = ThemeDatabase::GetThemeData("Day");
    GameObject* o = GameObject::Instantiate(day->zones[0].templateList[0]->possibleObstacles[0]->gameObject());
    // Called directly, so the reaction is checked without a collision.
    o->GetComponent<Obstacle>()->Impacted();
    EXPECT_TRUE(o->GetComponentInChildren<engine::Animation>()->isPlaying());
    auto* audio = o->GetComponent<engine::AudioSource>();
    ASSERT_FALSE(audio->playLog().empty());
    EXPECT_EQ(audio->clip(), o->GetComponent<Obstacle>()->impactedSound);
    EXPECT_FALSE(audio->loop());
}

TEST_F(TrackTest, EndingARunClearsTheTrackTheCharacterAndTheClouds) {
    ASSERT_TRUE(StartEndlessRun());
    Frames(10);
    EXPECT_EQ(track().parallaxRoot->children().size(), static_cast<std::size_t>(track().currentTheme()->cloudNumber));
    // Held from before the end, because the camera has to outlive the run it was attached to.
    engine::Camera* camera = engine::Camera::main();
    EXPECT_EQ(camera->gameObject().parent(), &runner().gameObject());
    track().End();
    // Gives objects marked for removal a frame to disappear before the checks.
    Frame();
    EXPECT_TRUE(track().segments().empty());
    EXPECT_FALSE(track().gameObject().activeSelf());
    EXPECT_FALSE(runner().gameObject().activeSelf());
    EXPECT_EQ(runner().character, nullptr);
    // The camera must be let go by the runner, which is switched off when the run ends.
    EXPECT_EQ(camera->gameObject().parent(), nullptr);
    EXPECT_TRUE(track().parallaxRoot->children().empty());
    EXPECT_EQ(GameObject::FindAny("Jimmy(Clone)"), nullptr);
}

} // namespace
