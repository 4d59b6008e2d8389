/*
 * Plays the runner minigame through its screens, from the loadout to the run, the second chance,
 * the game over and the quit panel. A test opens the scene, presses buttons by object name, lets
 * frames pass, and then reads the UI, the track, the runner and the profile. Time moves only as
 * frames are run, at 60 to the second, so waits are written as frame counts or as RunUntil limits.
 * Where saving matters, the profile is created again before it is read.
 */
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/LimitedLengthRun.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/SeededRun.h"
#include "minigames/action/runner/SingleLifeRun.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"
#include "support/RunnerFixture.h"

using engine::GameObject;
using engine::Log;
using engine::Time;

namespace {

class FlowTest : public testkit::RunnerTest {
protected:
    // Asks for the instance on every call and keeps no reference, so it still works after a test
    // has reset or re-created the profile. The profile must exist by then, as the pointer is not
    // checked.
    static PlayerData& P() { return *PlayerData::instance(); }
    // An object that does not exist counts as not shown, so a wrong name gives false and not a
    // crash. The whole parent chain decides, not just the object's own flag.
    static bool Shown(const std::string& name) {
        GameObject* o = GameObject::FindAny(name);
        return o && o->activeInHierarchy();
    }
    // The object and its Text must both exist, as neither is checked. Use Shown first when the
    // object may be missing.
    static std::string TextOf(const std::string& name) { return GameObject::FindAny(name)->GetComponent<engine::Text>()->text; }
    std::string Top() { return host().topState() ? host().topState()->GetName() : ""; }
    // Runs until the run is lost (the game-over wait has begun).
    bool Die(double seconds = 90) {
        // Sends no input, so the runner goes straight on until obstacles, or a run modifier, take
        // the last life. It returns false if that has not happened within the given seconds, which
        // is why callers wrap it in ASSERT_TRUE.
        return RunUntil([this] { return runner().currentLife() <= 0; }, seconds);
    }
    void Back() {
        // A frame has to run between press and release, so that the game gets to see the key go
        // down.
        engine::Input::PushKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::PushKeyUp(engine::KeyCode::Escape);
    }
};

TEST_F(FlowTest, TheLoadoutComesFirstAndTheRunButtonWaitsForThePackages) {
    // The scene is opened directly and not through OpenRunner, because this test needs the moments
    // before the run button is enabled.
    OpenScene(18);
    EXPECT_EQ(host().states.size(), 3u);
    EXPECT_EQ(host().states[0]->GetName(), "Loadout");
    EXPECT_EQ(host().states[1]->GetName(), "Game");
    EXPECT_EQ(host().states[2]->GetName(), "GameOver");
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(button("runButton").interactable());
    EXPECT_EQ(TextOf("runButton/Text"), "Loading...");
    ASSERT_TRUE(RunUntil([this] { return button("runButton").interactable(); }, 2));
    EXPECT_EQ(TextOf("runButton/Text"), "Run!");
    EXPECT_FALSE(Shown("CharSelect"));  // only one character owned

    // Both calls must be refused: the first names no known state, and the second would empty the
    // stack. Each leaves a log line and the loadout stays on top.
    host().PushState("Shop");
    host().PopState();
    EXPECT_TRUE(Log::Contains("Can't find the state named Shop"));
    EXPECT_TRUE(Log::Contains("Can't pop states, only one in stack."));
    EXPECT_EQ(Top(), "Loadout");
}

TEST_F(FlowTest, TheCountdownShowsFiveToOneThenTheRunStarts) {
    ASSERT_TRUE(OpenRunner());
    Press("runButton");
    EXPECT_EQ(Top(), "Game");
    EXPECT_FALSE(Shown("LoadoutCanvas"));
    std::vector<std::string> shown;
    int frames = 0;
    // The cap of 400 frames is twice the 200 the countdown needs, so a countdown that never ends
    // fails the test and does not hang it.
    while (!track().isMoving() && frames < 400) {
        Frame();
        ++frames;
        const std::string t = TextOf("countdownText");
        // A text is noted only when it differs from the last one noted, so the 40 or so frames
        // that show "5" give one entry. Frames with a negative time to start are left out, so
        // whatever the label holds by then does not join the list.
        if (track().timeToStart() >= 0 && (shown.empty() || shown.back() != t)) shown.push_back(t);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // Its sound starts half a second in, once.
    const auto& sound = GameObject::FindAny("countdownText")->GetComponent<engine::AudioSource>()->playLog();
    EXPECT_EQ(sound.size(), 1u);
    // Five counts at 1.5 a second take 3.33 seconds, or 200 frames. The tolerance of 0.05 allows
    // three frames either way.
    EXPECT_NEAR(frames / 60.0, 5 / 1.5, 0.05);
    // The labels are read one frame after the track has begun to move, which gives the UI a frame
    // to follow.
    Frame();
    EXPECT_EQ(GameObject::FindAny("countdownText")->transform().localScale(), engine::Vector3::zero());
    EXPECT_EQ(TextOf("coinText"), "0");
    EXPECT_EQ(TextOf("scoreText"), "0");
}

TEST_F(FlowTest, TheBackKeyStopsTimeInEveryStateAndTheQuitPanelLeadsHome) {
    ASSERT_TRUE(OpenRunner());
    Press("runButton");
    Frames(30);
    // Kept as the mark for both checks below: the value must stay here while the quit panel is
    // open and fall again once it is closed.
    const float countdown = track().timeToStart();
    Back();
    EXPECT_TRUE(Shown("QuitPanel"));
    EXPECT_EQ(Time::timeScale(), 0.f);
    // With time running, these 60 frames would take 1.5 off the countdown. The 0.03 allowed is
    // just over one frame's share, 1.5 / 60 = 0.025.
    Frames(60);
    EXPECT_NEAR(track().timeToStart(), countdown, 0.03f);  // the countdown stands
    Press("QuitNoButton");
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Shown("QuitPanel"));
    Frames(30);
    // Thirty frames take about 0.75 off the countdown, so a drop of 0.6 shows it running again at
    // its full rate.
    EXPECT_LT(track().timeToStart(), countdown - 0.6f);

    // A power-up held for the run goes back to the stock when the scene is left mid-run.
    RunUntil([this] { return track().isMoving(); });
    // One magnet goes into the stock and a second is put straight into the runner's hand. When the
    // held one is returned the stock must read 1 + 1 = 2; a lost one would leave 1.
    P().Add(ConsumableType::COIN_MAG);
    runner().inventory =
        GameObject::Instantiate(ConsumableDatabase::GetConsumbale(ConsumableType::COIN_MAG)->gameObject())->GetComponent<Consumable>();
    ASSERT_NE(runner().inventory, nullptr);
    Back();
    Press("QuitYesButton");
    EXPECT_EQ(Time::timeScale(), 1.f);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 7);
    PlayerData::Create();
    EXPECT_EQ(P().consumables.at(ConsumableType::COIN_MAG), 2);

    // A second visit starts clean: its own track, runner and coins.
    EXPECT_EQ(TrackManager::instance(), nullptr);
    // Both singletons must be cleared with the scene, otherwise the second visit would find
    // pointers to destroyed objects.
    EXPECT_EQ(GameManager1::instance(), nullptr);
    ASSERT_TRUE(OpenRunner());
    StartRun();
    EXPECT_TRUE(track().isMoving());
    EXPECT_EQ(TrackManager::instance(), &track());
    EXPECT_EQ(track().segments().size(), 10u);
    EXPECT_EQ(runner().coins(), 0);
}

TEST_F(FlowTest, ASecondChanceIsOfferedOnceAndASecondDeathEndsTheRun) {
    ASSERT_TRUE(OpenRunner());
    StartRun();
    ASSERT_TRUE(Die());
    EXPECT_TRUE(game().finished());
    EXPECT_FALSE(Shown("pauseButton"));
    // The wait is bracketed: 110 frames are 1.83 seconds, too early for the popup, and 15 more
    // make 2.08 seconds, just past the two seconds it takes.
    Frames(110);
    EXPECT_FALSE(Shown("gameOverPopup"));
    Frames(15);
    ASSERT_TRUE(Shown("gameOverPopup"));  // two seconds after the last life went

    // This is a copy of the list of segment pointers, so the comparison below shows that the very
    // same segment objects are still laid, and not just as many of them.
    const auto segments = track().segments();
    Press("SecondWindButton");
    EXPECT_FALSE(Shown("gameOverPopup"));
    EXPECT_EQ(runner().currentLife(), 1);
    EXPECT_TRUE(track().isRerun());
    EXPECT_EQ(track().segments(), segments);  // the track stays
    // The rerun has its own wait before the track moves. After it the run begins again at the
    // lowest speed, and the runner is invincible for a while so that the obstacle that killed it
    // cannot do so at once.
    ASSERT_TRUE(RunUntil([this] { return track().isMoving(); }, 4));
    EXPECT_EQ(track().speed(), track().minSpeed);
    EXPECT_TRUE(runner().characterCollider->invincible());

    ASSERT_TRUE(Die());
    // The same 110 and 15 frames as for the first death, but now the wait has to end in the
    // GameOver state.
    Frames(110);
    EXPECT_EQ(Top(), "Game");
    Frames(15);
    EXPECT_EQ(Top(), "GameOver");  // no popup the second time
    EXPECT_FALSE(Shown("gameOverPopup"));
    EXPECT_TRUE(Shown("GameOverCanvas"));
}

TEST_F(FlowTest, EachRunIsCreditedWithItsOwnCoinsPremiumAndHighScore) {
    ASSERT_TRUE(OpenRunner());
    int coins = 0, premium = 0;
    std::vector<int> scores;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The first run starts from the loadout and the second straight from the game-over screen,
        // so both ways into a run are credited.
        if (run == 0)
            StartRun();
        else
            ASSERT_TRUE(Press("RunAgainButton"));
        ASSERT_TRUE(RunUntil([this] { return track().isMoving(); }, 5));
        // Set only once the track moves, with a different amount for each run: 2, then 3. The
        // profile must therefore hold 2 and then 5, and crediting a run twice or not at all would
        // show.
        runner().premium() = 2 + run;  // as if picked up
        ASSERT_TRUE(Die());
        ASSERT_TRUE(RunUntil([] { return Shown("gameOverPopup"); }, 3));
        Press("GameOverButton");
        ASSERT_EQ(Top(), "GameOver");
        // Totals are kept here by adding each run's own coins, while the profile adds up by
        // itself. If the runner carried coins over from the first run, the two would still agree,
        // so this compares the crediting and not the reset.
        coins += runner().coins();
        premium += 2 + run;
        scores.push_back(track().score());
        EXPECT_EQ(P().coins, coins);
        EXPECT_EQ(P().premium, premium);
        EXPECT_EQ(TextOf("MiniLeaderboardPlayerRow/Score"), std::to_string(track().score()));
    }
    // The run's score enters the table when the game over is left, under the typed name.
    GameObject::FindAny("MiniLeaderboardNameField")->GetComponent<engine::InputField>()->SetText("Ana");
    Press("LoadoutButton");
    EXPECT_EQ(Top(), "Loadout");
    // Dropping the instance first makes the checks below read what was saved and not what was
    // still in memory.
    PlayerData::ResetForTests();
    PlayerData::Create();
    ASSERT_EQ(P().highscores.size(), 2u);
    EXPECT_EQ(P().coins, coins);
    EXPECT_EQ(P().previousName, "Ana");
    // Sorting through reverse iterators puts the highest score first, the order the table is
    // expected to keep.
    std::sort(scores.rbegin(), scores.rend());
    EXPECT_EQ(P().highscores[0].score, scores[0]);
    EXPECT_EQ(P().highscores[1].score, scores[1]);
    // Only the second run was left with "Ana" typed in. Which row bears that name depends on which
    // run scored more, so either name is accepted in either row.
    for (const auto& h : P().highscores) EXPECT_TRUE(h.name == "Ana" || h.name == "Jimmy");
}

TEST_F(FlowTest, AnEmptyNameFieldUsesTheLastNameAndLeavingFromTheGameOverKeepsTheScore) {
    ASSERT_TRUE(OpenRunner());
    P().previousName = "Bo";
    StartRun();
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RunUntil([] { return Shown("gameOverPopup"); }, 3));
    Press("GameOverButton");
    auto* field = GameObject::FindAny("MiniLeaderboardNameField")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "Bo");
    // The field came up filled with the last name, so it has to be emptied by hand to reach the
    // fallback. The row in the full leaderboard must then still read "Bo".
    field->SetText("");
    Press("OpenLeaderboardButton");
    EXPECT_TRUE(Shown("FullLeaderboardPlayerRow"));
    EXPECT_EQ(TextOf("FullLeaderboardPlayerRow/Name"), "Bo");
    EXPECT_EQ(TextOf("FullLeaderboardPlayerRow/Number"), "1");
    // Read before leaving, because the track belongs to the scene that is about to be closed.
    const int score = track().score();
    Back();
    Press("QuitYesButton");
    Frame();
    PlayerData::Create();
    ASSERT_EQ(P().highscores.size(), 1u);
    EXPECT_EQ(P().highscores[0].name, "Bo");
    EXPECT_EQ(P().highscores[0].score, score);
}

TEST_F(FlowTest, TheVisitsTokensAndDiamondsReachTheHouseOnce) {
    ASSERT_TRUE(OpenRunner());
    // Keeps obstacles from ending the run while the pickups are placed.
    track().invincible = true;
    StartRun();
    for (GameObject* c : {track().currentTheme()->premiumCollectible, track().currentTheme()->premiumCollectible,
                          track().currentTheme()->DiamontCollectible}) {
        // Each pickup is put right on the runner's collider, so that contact collects it within
        // the next two frames. Two premium ones and one diamond give the counts 2 and 1 below.
        GameObject::Instantiate(*c)->transform().SetPosition(runner().characterCollider->transform().position());
        Frames(2);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kRunnerCoin, 0), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kRunnerDijamant, 0), 1);
    Back();
    Press("QuitYesButton");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex == 1; }, 10));
    Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kCoins, 0), 102);  // 100 to start with
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kDiamant, 0), 21);  // 20 to start with
    // The default of -1 tells a stored 0 from a missing key: the counters must have been written
    // back to zero.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kRunnerCoin, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kRunnerDijamant, -1), 0);
    // Opening the house a second time must add nothing. Had the visit's counters not been zeroed,
    // the coins would now be 104 and the diamonds 22.
    OpenHouse();
    Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kCoins, 0), 102);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kDiamant, 0), 21);
}

TEST_F(FlowTest, PausingStopsTheRunAndResumingGoesOnAtTheSameSpeed) {
    ASSERT_TRUE(OpenRunner());
    track().invincible = true;
    StartRun();
    Frames(120);
    // Taken before the pause, as resuming must bring back exactly this speed and not start again
    // from the lowest one.
    const float speed = track().speed();
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_FALSE(Shown("WholeUI"));
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FALSE(track().isMoving());
    Press("ResumeButton");
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(track().isMoving());
    EXPECT_EQ(track().speed(), speed);
    EXPECT_FALSE(engine::AudioListener::pause());

    // Leaving from the pause menu has to set the time scale back to 1 itself, since the resume
    // button is never pressed on this path.
    Press("pauseButton");
    Press("QuitToLoadoutButton");
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_FALSE(runner().gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    // Outside a run the system's pause changes nothing.
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(FlowTest, TheLoadoutChoosesAmongWhatTheProfileOwns) {
    ASSERT_TRUE(OpenRunner());
    loadout().ChangeCharacter(1);
    EXPECT_EQ(P().usedCharacter, 0);  // one character: the arrows wrap to it
    P().AddCharacter("Raccoon");
    P().characterAccessories = {"Raccoon:Glasses"};
    // With two characters owned, one step back from index 0 wraps round to index 1.
    loadout().ChangeCharacter(-1);
    EXPECT_EQ(P().usedCharacter, 1);
    // The new character's name appears some frames after the choice, so the test waits for it
    // before looking at the preview.
    ASSERT_TRUE(RunUntil([this] { return TextOf("CharName") == "Raccoon"; }, 2));
    Frame();
    EXPECT_TRUE(Shown("CharSelect"));
    EXPECT_EQ(loadout().ownedAccessories(), std::vector<int>{0});
    // The choices form a ring of "none" (-1) and the owned indices. With only index 0 owned, steps
    // of +1 go -1, 0, -1, and the two steps of -1 further down go 0, -1.
    loadout().ChangeAccessory(1);
    EXPECT_EQ(P().usedAccessory, 0);
    EXPECT_TRUE(loadout().preview()->FindChild("Glasses")->activeSelf());
    loadout().ChangeAccessory(1);
    EXPECT_EQ(P().usedAccessory, -1);
    loadout().ChangeAccessory(-1);
    loadout().ChangeAccessory(-1);
    EXPECT_EQ(P().usedAccessory, -1);  // from none back round to none, past the one owned
    loadout().ChangeAccessory(1);

    // Power-ups: only kinds in stock, and none.
    P().Add(ConsumableType::EXTRALIFE);
    loadout().ChangeConsumable(1);
    EXPECT_EQ(loadout().powerupToUse(), ConsumableType::EXTRALIFE);
    loadout().ChangeConsumable(1);
    EXPECT_EQ(loadout().powerupToUse(), ConsumableType::NONE);
    loadout().ChangeConsumable(-1);
    EXPECT_EQ(loadout().powerupToUse(), ConsumableType::EXTRALIFE);

    StartRun();
    EXPECT_EQ(runner().character->characterName, "Raccoon");
    EXPECT_TRUE(runner().character->gameObject().FindChild("Glasses")->activeSelf());
    ASSERT_NE(runner().inventory, nullptr);
    EXPECT_EQ(runner().inventory->GetConsumableType(), ConsumableType::EXTRALIFE);
    // Taking the only power-up along into the run removes its entry from the stock, so no kind is
    // left behind with a count of zero.
    EXPECT_TRUE(P().consumables.empty());
    runner().currentLife() = 2;
    // Once used, the power-up is no longer held, so quitting has nothing to return to the stock.
    runner().UseInventory();
    // The stock ran out: back in the loadout the choice falls back to none.
    game().QuitToLoadout();
    EXPECT_EQ(loadout().powerupToUse(), ConsumableType::NONE);
}

TEST_F(FlowTest, ACharacterNoPackageHasKeepsTheRunButtonOffWithOneLogLine) {
    PlayerData::Create();
    P().characters = {"Ghost"};
    // The profile has to be saved before the scene opens, so that the loadout starts out with a
    // character no package offers.
    P().Save();
    OpenScene(18);
    // The condition is never true, so this simply lets one second pass. A message written on every
    // frame would then be counted about 60 times, not once.
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(button("runButton").interactable());
    EXPECT_EQ(Log::Count("runner: no package has the character \"Ghost\"; the run cannot start"), 1u);
    Press("runButton");
    EXPECT_EQ(Top(), "Loadout");
}

TEST_F(FlowTest, RunModifiersEndTheRunTheirOwnWay) {
    ASSERT_TRUE(OpenRunner());
    loadout().SetModifier(std::make_shared<SingleLifeRun>());
    StartRun();
    EXPECT_EQ(runner().currentLife(), 1);
    ASSERT_TRUE(Die());
    // This modifier goes from the last death straight to the loadout, with neither a second chance
    // nor a game-over screen.
    ASSERT_TRUE(RunUntil([this] { return Top() == "Loadout"; }, 3));
    EXPECT_FALSE(Shown("gameOverPopup"));

    loadout().SetModifier(std::make_shared<LimitedLengthRun>(20.f));
    // Obstacles cannot end this run, so when Die sees the lives reach zero it is the length limit
    // that took them.
    track().invincible = true;
    StartRun();
    ASSERT_TRUE(Die(10));
    // Distance grows in steps, one per frame, so the run ends a little past 20 and not exactly on
    // it.
    EXPECT_NEAR(track().worldDistance(), 20.f, 0.2f);
    ASSERT_TRUE(RunUntil([this] { return Top() == "Loadout"; }, 3));

    // A seeded run is seeded by the week of the year: 14 November 2023 is day 318, week 45.
    // Its track begins the same way every time (the power-up and token timers run on from
    // run to run, so later segments may differ).
    auto seeded = std::make_shared<SeededRun>();
    // Whole weeks are counted: 318 / 7 is 45.4, which gives 45.
    EXPECT_EQ(seeded->seed(), 45);
    std::vector<std::string> first;
    for (int i = 0; i < 2; ++i) {
        loadout().SetModifier(std::make_shared<SeededRun>());
        StartRun();
        EXPECT_EQ(track().trackSeed(), seeded->seed());
        std::vector<std::string> laid;
        for (std::size_t k = 0; k < 4; ++k) {
            const TrackSegment* s = track().segments()[k];
            // Each segment is reduced to its name and the number of objects on it, so that two
            // runs can be compared although their objects are different instances.
            laid.push_back(s->gameObject().name() + std::to_string(s->objectRoot->children().size()));
        }
        if (i == 0) {
            first = laid;
        } else {
            EXPECT_EQ(laid, first);
        }
        game().QuitToLoadout();
    }
}

} // namespace
