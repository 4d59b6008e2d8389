/*
 * Tests the runner character on its track: swipes and lanes, jumps and slides, pickups, hits and
 * power-ups. A test starts a run, then acts through pointer events, direct calls on the character
 * or objects dropped onto its collider, and runs frames for the effects to show. Movement depends
 * on a moving track, so distances and lane changes need a run under way. Counters belong to the
 * run, while the preferences collect the tokens of the whole visit.
 */
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/TrackManager.h"
#include "support/RunnerFixture.h"

using engine::GameObject;
using engine::Input;
using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

namespace {

class CharacterTest : public testkit::RunnerTest {
protected:
    // A swipe of `by` screen pixels, one frame down, one frame moved, one frame up.
    void Swipe(Vector2 by) {
        const Vector2 from{540, 900};
        Input::PushPointerDown(from);
        Frame();
        Input::PushPointerMove(from + by);
        Frame();
        Input::PushPointerUp(from + by);
        Frame();
    }
    // A copy of a power-up template, as the track would place it.
    static Consumable* Powerup(ConsumableType type) {
        // Each call makes a new copy and leaves the template alone. UseConsumable takes the copy
        // over: it keeps it under the runner, or destroys it if the same kind is already running.
        return GameObject::Instantiate(ConsumableDatabase::GetConsumbale(type)->gameObject())->GetComponent<Consumable>();
    }
    // A copy of a collectible template dropped onto the runner: picked up at the next fixed step.
    GameObject* DropOnRunner(GameObject* collectible) {
        GameObject* o = GameObject::Instantiate(*collectible);
        // The object is placed on the collider's position, not the runner's, because the collider
        // is what shifts sideways and upwards with lanes and jumps.
        o->transform().SetPosition(runner().characterCollider->transform().position());
        return o;
    }
    CharacterCollider& collider() { return *runner().characterCollider; }
};

struct SwipeCase {
    const char* label;
    Vector2 by;
    int lane;  // afterwards, from the middle lane
    bool jumps, slides, heard;
};

TEST_F(CharacterTest, SwipesChangeLaneJumpOrSlide) {
    ASSERT_TRUE(StartEndlessRun());
    auto& audio = *runner().GetComponent<engine::AudioSource>();
    // The screen is 1080 pixels wide: a swipe must be longer than 10.8 of them.
    const SwipeCase cases[] = {
        {"too short", {10, 0}, 1, false, false, false},
        {"right", {60, 10}, 2, false, false, true},
        {"left", {-60, -10}, 0, false, false, true},
        {"diagonal, equal parts", {30, 30}, 2, false, false, true},
        {"diagonal to the left", {-30, 30}, 0, false, false, true},
        {"up", {5, 80}, 1, true, false, true},
        {"down", {-5, -80}, 1, false, true, true},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The last case's jump or slide must be over and the runner back in the middle lane before
        // the next swipe. The two loops rely on a moving track: with it standing, ChangeLane does
        // nothing and they would not end.
        RunUntil([this] { return !runner().isJumping() && !runner().isSliding(); }, 3);
        while (runner().currentLane() < 1) runner().ChangeLane(1);
        while (runner().currentLane() > 1) runner().ChangeLane(-1);
        // Taken after the return to the middle, so sounds of those lane changes are not put down
        // to the swipe.
        const std::size_t heard = audio.playLog().size();
        Swipe(c.by);
        EXPECT_EQ(runner().currentLane(), c.lane);
        EXPECT_EQ(runner().isJumping(), c.jumps);
        EXPECT_EQ(runner().isSliding(), c.slides);
        EXPECT_EQ(audio.playLog().size() > heard, c.heard);
    }
}

TEST_F(CharacterTest, LanesStopAtTheEdgesAndWhileTheTrackStands) {
    ASSERT_TRUE(StartEndlessRun());
    runner().ChangeLane(-1);
    runner().ChangeLane(-1);
    EXPECT_EQ(runner().currentLane(), 0);
    // Lane 0 lies one laneOffset left of the middle lane, whose x is 0; the second step to the
    // left was ignored.
    EXPECT_EQ(runner().targetPosition().x, -track().laneOffset);
    Frames(12);  // the collider reaches its lane at laneChangeSpeed
    EXPECT_NEAR(collider().transform().localPosition().x, -1.f, 1e-4f);
    // From lane 0 two of the three steps count, to lanes 1 and 2, and the third stops at the edge.
    for (int i = 0; i < 3; ++i) runner().ChangeLane(1);
    EXPECT_EQ(runner().currentLane(), 2);
    track().StopMove();
    runner().ChangeLane(-1);
    EXPECT_EQ(runner().currentLane(), 2);
}

TEST_F(CharacterTest, JumpsAndSlidesCoverMoreTrackAtHigherSpeed) {
    ASSERT_TRUE(StartEndlessRun());
    // Performs one jump or slide and returns the track covered, the frames it took and the
    // greatest height. The move must be allowed at that moment: if it were refused, the loop would
    // not run and all three would be 0.
    auto measure = [this](bool jump) {
        const float start = track().worldDistance();
        int frames = 0;
        float highest = 0;
        jump ? runner().Jump() : runner().Slide();
        while (jump ? runner().isJumping() : runner().isSliding()) {
            Frame();
            ++frames;
            highest = std::max(highest, collider().transform().localPosition().y);
        }
        return std::tuple{track().worldDistance() - start, frames, highest};
    };
    const float boxHeight = collider().collider().size().y;
    auto [jumpLow, jumpFramesLow, height] = measure(true);
    EXPECT_NEAR(jumpLow, 2.f, 0.2f);  // jumpLength at the lowest speed
    EXPECT_GT(height, 0.8f);
    EXPECT_LE(height, runner().jumpHeight);
    // The slide halves the box as soon as it starts, without a frame in between, and a jump that
    // cuts it short must give the full height back.
    runner().Slide();
    EXPECT_EQ(collider().collider().size().y, boxHeight / 2);
    runner().Jump();  // a jump ends the slide
    EXPECT_FALSE(runner().isSliding());
    EXPECT_EQ(collider().collider().size().y, boxHeight);
    runner().Slide();  // and a slide waits for the jump to end
    EXPECT_FALSE(runner().isSliding());
    // The jump has to be over before the slide is measured, since a slide asked for during a jump
    // is ignored.
    RunUntil([this] { return !runner().isJumping(); });
    auto [slideLow, slideFramesLow, ignored] = measure(false);
    EXPECT_NEAR(slideLow, 2.f, 0.2f);

    RunUntil([this] { return track().speed() >= track().maxSpeed; }, 30);
    auto [jumpHigh, jumpFramesHigh, ignored2] = measure(true);
    EXPECT_NEAR(jumpHigh, 4.f, 0.25f);  // twice the length at twice the speed...
    // Length and speed grow by the same factor, so the frame counts may differ by 2 at most.
    EXPECT_NEAR(jumpFramesHigh, jumpFramesLow, 2);  // ...so about as long in time
    auto [slideHigh, slideFramesHigh, ignored3] = measure(false);
    EXPECT_NEAR(slideHigh, 4.f, 0.25f);
    EXPECT_NEAR(slideFramesHigh, slideFramesLow, 2);
}

TEST_F(CharacterTest, PickupsCountForTheRunAndTheVisitsTokensReachTheHouse) {
    ASSERT_TRUE(StartEndlessRun());
    const ThemeData& theme = *track().currentTheme();
    // The coin comes from the pool, not from a copy, so picking it up must hand it back: the free
    // count goes down by one with Get and returns to this number.
    const std::size_t free = Coin::coinPool->freeCount();
    DropOnRunner(theme.premiumCollectible);
    DropOnRunner(theme.DiamontCollectible);
    GameObject* coin = Coin::coinPool->Get(collider().transform().position(), engine::Quaternion::identity());
    Frames(2);
    EXPECT_EQ(runner().premium(), 1);
    EXPECT_EQ(runner().Diamant(), 1);
    EXPECT_EQ(runner().coins(), 1);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(Coin::coinPool->freeCount(), free);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kRunnerCoin, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kRunnerDijamant, 0), 1);

    // A second run of the visit counts from 0 but the hand-over keeps the visit's total.
    game().QuitToLoadout();
    StartRun();
    EXPECT_EQ(runner().premium(), 0);
    DropOnRunner(track().currentTheme()->premiumCollectible);
    Frames(2);
    EXPECT_EQ(runner().premium(), 1);
    // No coin was dropped in this run, just a premium one, so the rise from 1 to 2 shows that this
    // key follows premium() over the visit and not coins().
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kRunnerCoin, 0), 2);
}

TEST_F(CharacterTest, AHitStopsTheRunnerForItsStumbleAndBlinksItForTwoSeconds) {
    ASSERT_TRUE(OpenRunner());
    StartRun();
    // Nobody steers here, so the runner is left to run into something; the minute is the limit for
    // that to happen.
    ASSERT_TRUE(RunUntil([this] { return runner().currentLife() < 3; }, 60));
    EXPECT_FALSE(track().isMoving());
    EXPECT_TRUE(collider().invincible());
    // Seven frames are about 0.117 seconds, a little more than one blink. The first wait passes
    // one flip and the second another, so the two readings differ.
    Frames(7);
    const float blink = engine::Shader::GetGlobalFloat("_BlinkingValue");
    Frames(7);
    EXPECT_NE(engine::Shader::GetGlobalFloat("_BlinkingValue"), blink);  // flips every tenth of a second
    // The stumble ends and the run goes on from the lowest speed.
    ASSERT_TRUE(RunUntil([this] { return track().isMoving(); }, 2));
    EXPECT_NEAR(track().speed(), track().minSpeed, 0.01f);
    RunUntil([this] { return !collider().invincible(); }, 3);
    // The blink is a global shader value shared by whatever reads it, so it must be back at 0 when
    // the invincibility ends.
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_BlinkingValue"), 0.f);
    EXPECT_EQ(runner().currentLife(), 2);
}

TEST_F(CharacterTest, AnExtraLifeAtFullLivesGivesTenCoins) {
    ASSERT_TRUE(StartEndlessRun());
    runner().UseConsumable(Powerup(ConsumableType::EXTRALIFE));
    EXPECT_EQ(runner().currentLife(), 3);
    EXPECT_EQ(runner().coins(), 10);
    // currentLife() gives a reference, so a lost life can be set directly.
    runner().currentLife() = 2;
    runner().UseConsumable(Powerup(ConsumableType::EXTRALIFE));
    EXPECT_EQ(runner().currentLife(), 2);  // the same kind is running: its time starts again
    // Twelve frames are 0.2 seconds, enough for the running one to end. The next is then used in
    // full and takes the lives from 2 to 3.
    Frames(12);                            // a life lasts a tenth of a second
    runner().UseConsumable(Powerup(ConsumableType::EXTRALIFE));
    EXPECT_EQ(runner().currentLife(), 3);
    // Held in reserve, it can only be used when a life is missing.
    Frames(12);
    Consumable* held = Powerup(ConsumableType::EXTRALIFE);
    runner().inventory = held;
    // Lives are full, so the use is refused and the power-up stays in the inventory rather than
    // being spent on coins.
    runner().UseInventory();
    EXPECT_EQ(runner().inventory, held);
}

TEST_F(CharacterTest, ASecondMagnetRestartsTheFirstAndTheMagnetPullsCoins) {
    ASSERT_TRUE(StartEndlessRun());
    Consumable* first = Powerup(ConsumableType::COIN_MAG);
    runner().UseConsumable(first);
    // The power-up's object is switched off and hung under the runner, yet its time goes on
    // counting: 60 frames later it shows about one second.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), &runner().gameObject());
    Frames(60);
    EXPECT_NEAR(first->timeActive(), 1.f, 0.05f);
    Consumable* second = Powerup(ConsumableType::COIN_MAG);
    // Watches whether the second copy still exists without touching it, because using it while the
    // first runs destroys it.
    const std::weak_ptr<int> secondAlive = second->gameObject().lifetime();
    runner().UseConsumable(second);
    Frame();
    EXPECT_EQ(runner().consumables(), std::vector<Consumable*>{first});
    // One frame after the restart the time stands near 0.017 seconds, down from about 1.
    EXPECT_LT(first->timeActive(), 0.05f);
    EXPECT_TRUE(secondAlive.expired());
    EXPECT_EQ(game().powerupIcons().size(), 1u);

    ASSERT_TRUE(RunUntil([this] { return !collider().magnetCoins.empty(); }, 10));
    // A coin caught by the magnet becomes a child of the runner, so it keeps up with it while the
    // distance shrinks frame by frame.
    GameObject* pulled = collider().magnetCoins.front();
    EXPECT_EQ(pulled->parent(), &runner().gameObject());
    const float far = Vector3::Distance(pulled->transform().position(), collider().transform().position());
    Frame();
    EXPECT_LT(Vector3::Distance(pulled->transform().position(), collider().transform().position()), far);
    // Ending the run gives the coins still on their way back to the pool.
    ASSERT_FALSE(collider().magnetCoins.empty());
    GameObject* waiting = collider().magnetCoins.front();
    game().QuitToLoadout();
    EXPECT_TRUE(collider().magnetCoins.empty());
    EXPECT_FALSE(waiting->activeSelf());
    // A coin returned to the pool must be switched off and free of the runner, or it would go on
    // moving with it when handed out again.
    EXPECT_EQ(waiting->parent(), nullptr);
}

TEST_F(CharacterTest, APowerUpEndsAfterItsTimeAndUndoesWhatItDid) {
    ASSERT_TRUE(StartEndlessRun());
    const int multiplier = track().multiplier();
    Consumable* x2 = Powerup(ConsumableType::SCORE_MULTIPLAYER);
    runner().UseConsumable(x2);
    Frame();
    EXPECT_EQ(track().multiplier(), multiplier * 2);
    // The full duration in frames, with two more as a margin for rounding.
    Frames(static_cast<int>(x2->duration * 60) + 2);
    EXPECT_TRUE(runner().consumables().empty());
    EXPECT_TRUE(game().powerupIcons().empty());
    // The track has sped up meanwhile, so the multiplier is worked out from the present speed and
    // not compared with the one noted at the start. A ratio of 0.5 with a speedStep of 4, for
    // instance, gives 1 + 2 = 3.
    EXPECT_EQ(track().multiplier(), 1 + static_cast<int>(track().speedRatio() * static_cast<float>(track().speedStep)));

    runner().UseConsumable(Powerup(ConsumableType::INVINCIBILITY));
    Frame();
    EXPECT_TRUE(collider().invincible());
    RunUntil([this] { return runner().consumables().empty(); }, 12);
    // One more frame after the power-up has left the list, so that the collider has settled before
    // it is asked.
    Frame();
    EXPECT_FALSE(collider().invincible());
}

TEST_F(CharacterTest, TheHeldPowerUpIsUsedFromItsIcon) {
    ASSERT_TRUE(OpenRunner());
    // The power-up goes from the stock to the loadout choice and, when the run starts, into the
    // inventory. It must therefore be added and chosen before StartRun().
    PlayerData::instance()->Add(ConsumableType::INVINCIBILITY);
    loadout().ChangeConsumable(1);
    StartRun();
    ASSERT_NE(runner().inventory, nullptr);
    EXPECT_TRUE(GameObject::Find("InventoryButton"));
    EXPECT_TRUE(PlayerData::instance()->consumables.empty());  // taken from the stock
    ASSERT_TRUE(Press("InventoryButton"));
    // Using it empties the inventory and moves the power-up to the running ones; the button goes
    // with the next frame.
    EXPECT_EQ(runner().inventory, nullptr);
    EXPECT_EQ(runner().consumables().size(), 1u);
    Frame();
    EXPECT_FALSE(GameObject::Find("InventoryButton"));
}

} // namespace
