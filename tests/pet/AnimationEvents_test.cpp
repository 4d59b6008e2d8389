// The pet's animation events, called by name as its clips reach them: the sound cues, the
// shared variation counter, the blowing animation, the tutorial's end; and the random
// variation a state picks as it is entered.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "pet/RandomAnimation.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Opens the living room with an awake pet and fires events at its character, then reads the
// results from the audio source's play log, the pet's animator and the room.
class AnimationEvents : public testkit::RoomsTest {
protected:
    void OpenLiving(bool tutorialDone = true) {
        // Stored before Open, so the room finds the pet awake when it loads.
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        Open(tutorialDone);
        if (!tutorialDone) room->goToLivingRoom();  // past the age question, where the cues come
        // Both components sit on the room's character, so they can be fetched only after Open.
        sounds = room->Character->GetComponent<CharacterSoundPlayer>();
        source = room->Character->GetComponent<engine::AudioSource>();
    }
    // The event sent by name, as the animation does.
    void Fire(const char* event) { room->Character->SendMessage(event); }

    CharacterSoundPlayer* sounds = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AnimationEvents, EachSoundCuePlaysItsClipAtItsVolume) {
    OpenLiving();
    // The clip can't be worked out from the event name: PlayAnim_8 plays Anim_1, as PlayAnim_1
    // does, but at 0.7 instead of 0.65.
    const struct {
        const char* event;
        const char* clip;
        float volume;
        bool oneShot;
    } cues[] = {
        {"Brojanje", "Broji", 0.07f, false},      {"PlayAnim_tegovi", "Tegovi", 0.1f, false},
        {"PlayAnim_16", "Anim_16", 0.2f, false},  {"UdaracStomakLoop", "UdaracStomakPrvo", 0.2f, false},
        {"PlayAnim_12", "Anim_12", 0.3f, false},  {"PlayAnim_33", "Anim33", 0.4f, false},
        {"PlayAnim_56", "Anim56", 0.4f, false},   {"LedeniSpavanje", "Ledeni", 0.4f, false},
        {"Tezii", "Tezi", 0.5f, false},           {"PlayAnim_58", "Anim58", 0.52f, false},
        {"PlayAnim_28", "Anim28", 0.6f, false},   {"PlayAnim_1", "Anim_1", 0.65f, false},
        {"PlayAnim_8", "Anim_1", 0.7f, false},    {"ToiletFlush", "ToiletFlush1", 0.7f, false},
        {"PisanjePrvaAnim", "Pisanje", 0.77f, false}, {"UdaracGlavaLoop", "UdaracGlavaPrvo", 0.8f, false},
        {"PlayAnim_32", "Anim32", 0.9f, false},   {"PlayAnim_6", "Anim_6", 0.9f, true},
        {"PlayAnim_19", "Anim19", 0.95f, false},  {"PlayAnim_36", "Anim36", 1.f, false},
        {"Kapljice2", "Kapljice1", 1.f, false},   {"PlayAnim_31", "Anim31", 1.f, false},  // 1.2: a source plays at most at 1
    };
    for (const auto& c : cues) {
        SCOPED_TRACE(c.event);
        // Emptied for each cue, so a size of 1 means this event alone played exactly one sound.
        source->ClearPlayLog();
        Fire(c.event);
        ASSERT_EQ(source->playLog().size(), 1u);
        const auto& played = source->playLog().back();
        EXPECT_EQ(played.clip, c.clip);
        EXPECT_FLOAT_EQ(played.sourceVolume, c.volume);
        EXPECT_EQ(played.oneShot, c.oneShot);
        if (c.oneShot) {
            // A one-shot carries its own scale besides the source's volume; for PlayAnim_6 both
            // are 0.9.
            EXPECT_FLOAT_EQ(played.volumeScale, 0.9f);
        }
    }
    Frame();
    EXPECT_EQ(sounds->Kapljicee->GetCurrentStateName(), "kapljice");
}

// One counter behind "Kruzi" for every counter event: four in the living room leave 4, and
// one of the four-way counter in the kitchen then reaches its limit.
TEST_F(AnimationEvents, TheCountersShareOneCountAcrossRooms) {
    OpenLiving();
    for (int i = 0; i < 4; ++i) Fire("BrojacZaAnimacijepet");
    EXPECT_EQ(pet->GetInteger("Kruzi"), 4);
    room->goToKitchen();
    Fire("BrojacZaAnimacijeCeTri");
    // A separate count for this event would stand at 1 here; 0 shows it went on from the 4.
    EXPECT_EQ(pet->GetInteger("Kruzi"), 0);
    Fire("BrojacZaAnimacijeDveDnevna");
    EXPECT_EQ(CharacterSoundPlayer::Brojac, 0) << "outside the living room it starts again";
    Fire("BrojacZaAnimacijeTri");
    Fire("BrojacZaAnimacijeTri");
    Fire("RestartPada");
    // The 0 is RestartPada's doing, whatever the two events before it left.
    EXPECT_EQ(pet->GetInteger("Kruzi"), 0);
}

TEST_F(AnimationEvents, TheBlowingAnimationBlocksTheAwakePetAndLeavesASleepingOneAlone) {
    OpenLiving();
    player->isAwake = false;
    // Clears sounds logged while the room opened, so an empty log speaks for this event only.
    source->ClearPlayLog();
    Fire("ZoviAnimacijULed");
    EXPECT_TRUE(source->playLog().empty());
    EXPECT_TRUE(Shown(room->headCollider));

    player->isAwake = true;
    Fire("ZoviAnimacijULed");
    // The animator needs a frame before the new state can be read.
    Frame();
    EXPECT_EQ(State(), "duva u ekran");
    // With the head collider and sleep button off, neither can be used during the animation.
    EXPECT_FALSE(Shown(room->headCollider));
    EXPECT_FALSE(On(room->SleepButton));
}

TEST_F(AnimationEvents, TheTutorialsEndComesOnce) {
    OpenLiving(false);
    // The tutorial's controller must be in place first, or the swap below would prove nothing.
    ASSERT_EQ(pet->runtimeAnimatorController()->name(), "Tutorial");
    Fire("GasiMazenjeStrelicu");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kFirstLaunch), 1);
    EXPECT_EQ(room->GotovTutorijal, 1);
    EXPECT_EQ(pet->runtimeAnimatorController()->name(), "Character 2");
    EXPECT_FALSE(Shown(room->SkipButton));
    EXPECT_FLOAT_EQ(player->wc->incSpeed, 0.125f);
    Seconds(0.6);
    EXPECT_TRUE(Shown(room->SettingsIkonicaDnevna));
    EXPECT_TRUE(Shown(sounds->Belotry));
    // 1.9 s after the event in all: Belotry is shown at 0.6 s and gone by now.
    Seconds(1.3);
    EXPECT_FALSE(Shown(sounds->Belotry));

    // The button and the speed are set to values the first event would have changed, to false and
    // 0.125, so a second run of it would be noticed.
    room->SkipButton->SetActive(true);
    player->wc->incSpeed = 0.19f;
    Fire("GasiMazenjeStrelicu");
    EXPECT_TRUE(Shown(room->SkipButton)) << "afterwards it changes nothing";
    EXPECT_FLOAT_EQ(player->wc->incSpeed, 0.19f);
}

TEST_F(AnimationEvents, TheTutorialCuesMoveItsStepOn) {
    OpenLiving(false);
    Fire("ZoviIkonicuSpavanje");
    EXPECT_EQ(room->TutorijalKorak, 2);
    EXPECT_TRUE(Shown(room->PrstWc));
    // Set by hand to skip the steps between; the next cues are tested from step 3.
    room->TutorijalKorak = 3;
    Fire("ZoviKujnu");
    EXPECT_EQ(pet->GetInteger("gladan"), 1);
    Fire("PaliPlayIkonicu");
    EXPECT_EQ(room->TutorijalKorak, 6);
    // The step is saved as well as held in the room, and the two must agree.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTutKorak), 6);
    EXPECT_EQ(pet->GetInteger("gladan"), 0);
    // Raised first, so that the false below can only come from MaziSe.
    Play::NeSwipe = true;
    Fire("MaziSe");
    EXPECT_FALSE(Play::NeSwipe);
}

// "Idle" carries its random variation in the controller file; a count of 1 always picks 0
// and settings without a usable count attach nothing.
TEST_F(AnimationEvents, EnteringAStateWithARandomVariationPicksWithinItsCount) {
    OpenLiving();
    for (int i = 0; i < 20; ++i) {
        // Leaving Idle first makes the next Play a fresh entry, which is what triggers a pick.
        pet->Play("Settings");
        Frame();
        // -1 lies outside the picks, so an entry that chose nothing fails the check for 0 or more.
        pet->SetInteger("IdleRandom", -1);
        pet->Play("Idle");
        Frame();
        const int picked = pet->GetInteger("IdleRandom");
        EXPECT_GE(picked, 0);
        // The count is an exclusive bound: 3 allows 0, 1 and 2.
        EXPECT_LT(picked, 3);
    }
    auto one = RandomAnimation::Make({{"parameter", "Kruzi"}, {"count", 1}});
    ASSERT_NE(one, nullptr);
    // Starts at 5 so the 0 must have been written by the pick.
    pet->SetInteger("Kruzi", 5);
    one->OnStateEnter(*pet, "Idle");
    EXPECT_EQ(pet->GetInteger("Kruzi"), 0);
    EXPECT_EQ(RandomAnimation::Make({{"parameter", "Kruzi"}, {"count", 0}}), nullptr);
    // A usable count is not enough: without a parameter name there is nothing to write to.
    EXPECT_EQ(RandomAnimation::Make({{"count", 2}}), nullptr);
}

} // namespace
