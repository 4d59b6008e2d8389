// The pet's touch reactions: every guard against the head, the feet, a stroke and a belly
// release in one table; the head combo; the bedroom's reactions; the stroke and the poke.
#include <gtest/gtest.h>

#include <algorithm>

#include "pet/HeadTouch.h"
#include "pet/foottouchl.h"
#include "pet/touchFoot.h"
#include "startup/Loading3.h"
#include "support/RoomsFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Shows an object and every object above it.
void Reveal(GameObject* o) {
    // A null object skips the loop and changes nothing. The parents are switched on too because an
    // object under an inactive parent stays hidden even when it is active itself.
    for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) t->gameObject().SetActive(true);
}

// The component pointers stay null until OpenLiving has run, so every test calls it first.
class Touches : public testkit::RoomsTest {
protected:
    void OpenLiving() {
        // The preferences are written before Open so that the house starts up with them: an awake
        // pet with set play and toilet values.
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        PlayerPrefs::SetFloat(PrefKeys::kPlayValue, 50.f);
        PlayerPrefs::SetFloat(PrefKeys::kWcValue, 80.f);
        Open();
        head = room->headCollider->GetComponent<HeadTouch>();
        left = room->footCollider->GetComponent<touchFoot>();
        right = room->footCollider2->GetComponent<foottouchl>();
        belly = room->playCollider->GetComponent<Play>();
    }
    // Whether the pet enters `state` after `touch`.
    template <typename F>
    bool Reacts(const char* state, F touch) {
        // States from earlier steps are dropped first, so that only what `touch` causes can match.
        // The frame after the touch lets the pet enter the state it was asked for.
        pet->ClearPlayedStates();
        touch();
        Frame();
        // The whole list is searched, not just the current state, so a reaction that has already
        // given way to another state still counts.
        const auto& played = pet->playedStates();
        return std::find(played.begin(), played.end(), state) != played.end();
    }

    HeadTouch* head = nullptr;
    touchFoot* left = nullptr;
    foottouchl* right = nullptr;
    Play* belly = nullptr;
};

struct GuardCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the game
    // through the argument, Managers or statics.
    void (*set)(RoomManager&);
    // Blocked: head release, left foot, right foot, stroke, belly release (the poke).
    bool head, left, right, stroke, release;
};

// True means blocked. ChildMode, for example, reads false, true, true, false, true: the head and
// the stroke still react, while both feet and the poke do not. The None row is the control:
// without it, a touch that never worked would pass as blocked in the other rows.
const GuardCase kGuards[] = {
    {"None", [](RoomManager&) {}, false, false, false, false, false},
    {"Foam", [](RoomManager&) { Soap::KOlkoBalonceta = 3; }, true, true, true, true, true},
    {"ToiletVisit", [](RoomManager&) { Managers::Player->wc->numberTwo = true; }, true, true, true, true, true},
    {"LevelUpStarted", [](RoomManager&) { Managers::Level->PoceoLevel = true; }, true, true, true, true, true},
    {"LevelUpPanel", [](RoomManager&) { Reveal(Managers::Level->levelUpCanvas); }, true, true, true, true, true},
    {"Wardrobe", [](RoomManager&) { Managers::Wardrobe->isActiveWarderobe = true; }, false, false, false, true, true},
    {"ChildMode", [](RoomManager& r) { r.Age1 = 1; }, false, true, true, false, true},
    {"Asleep", [](RoomManager&) { Managers::Player->isAwake = false; }, false, true, true, false, false},
    {"Shop", [](RoomManager& r) { Reveal(r.ShopPanel); }, true, true, true, true, true},
    {"Pause", [](RoomManager& r) { Reveal(r.QuitPanel); }, true, true, true, true, true},
    // Its loader held, so that the colouring book does not replace the house.
    {"ColouringLoading",
     [](RoomManager& r) {
         r.LoadingBojankaCanvas->GetComponent<Loading3>()->SetEnabled(false);
         Reveal(r.LoadingBojankaCanvas);
     },
     true, true, true, true, true},
    {"RunnerLoading", [](RoomManager& r) { Reveal(r.LoadingRunnerPanel); }, true, true, true, false, true},
    {"MiniGames", [](RoomManager& r) { Reveal(r.MiniGamesSoba); }, true, true, true, true, true},
    {"VideoPanel", [](RoomManager& r) { Reveal(r.OdgledaoVideoPanel); }, false, true, true, true, true},
    {"Interstitial", [](RoomManager& r) { Reveal(r.InterStitial); }, true, true, true, true, true},
    {"SleepDrinkPanel", [](RoomManager& r) { Reveal(r.odgledaoNapitakSpavanje); }, true, false, false, true, true},
    {"AgeQuestion", [](RoomManager& r) { Reveal(r.Age); }, false, true, true, true, true},
    {"DressingRoom", [](RoomManager& r) { Reveal(r.Presvlacenje1); }, true, true, true, true, true},
    {"Kitchen", [](RoomManager& r) { Reveal(r.Kitchen); }, false, true, true, true, true},
    {"Soaping", [](RoomManager&) { Managers::Player->anim->Play("SapunjaSe"); }, false, true, true, false, false},
    {"TutorialStep", [](RoomManager&) { PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch); }, false, false, false, true, false},
};

class TouchGuardTable : public Touches, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TouchGuardTable, EachGuardBlocksItsReactions) {
    const GuardCase& c = GetParam();
    OpenLiving();
    // The guard is set again before each touch: a reaction of the one before changes the
    // pet's state.
    auto guarded = [&](auto touch) {
        // The touch is captured by value because it is a parameter of `guarded`, which has
        // returned by the time Reacts runs this closure.
        return [&, touch] {
            c.set(*room);
            // The guard gets a frame to take effect, and the states it causes itself are then
            // cleared, as Soaping plays an animation of its own.
            Frame();
            pet->ClearPlayedStates();
            touch();
        };
    };
    // Reacts is negated because the table stores what is blocked: under Wardrobe the head reacts,
    // so !true equals the false in its column. All five touches run in one house, one after
    // another.
    EXPECT_EQ(!Reacts("UdaracGlava", guarded([&] { head->OnMouseUp(); })), c.head) << "head";
    EXPECT_EQ(!Reacts("UdaracNogaLeva", guarded([&] { left->OnMouseDown(); })), c.left) << "left foot";
    EXPECT_EQ(!Reacts("UdaracNogaDesna", guarded([&] { right->OnMouseDown(); })), c.right) << "right foot";
    EXPECT_EQ(!Reacts("mazenje", guarded([&] { belly->OnMouseDrag(); })), c.stroke) << "stroke";
    EXPECT_EQ(!Reacts("udarac stomak", guarded([&] { belly->OnMouseUp(); })), c.release) << "belly release";
}

INSTANTIATE_TEST_SUITE_P(Guards, TouchGuardTable, ::testing::ValuesIn(kGuards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touches, QuickHeadTapsCountTheComboAndATimeoutEndsIt) {
    OpenLiving();
    room->goToKitchen();
    const float before = player->play->value;
    // The count rises by one a tap and stays at 2. Taps 0.62 s apart still belong to one combo.
    for (int expected : {0, 1, 2, 2}) {
        head->OnMouseUp();
        EXPECT_EQ(pet->GetInteger("glavaUdarac"), expected);
        Seconds(0.62);
    }
    EXPECT_EQ(pet->GetInteger("udaracGlavaInteger"), 0) << "the third tap in the kitchen";
    // Four taps at one point each; the tap that no longer raises the count still pays.
    EXPECT_FLOAT_EQ(player->play->value, before + 4.f);
    // With the 0.62 s after the last tap this makes about 0.82 s without one, which ends the
    // combo: the count returns to -1, and the next tap gives 0 again.
    Seconds(0.2);
    EXPECT_EQ(pet->GetInteger("glavaUdarac"), -1);
    head->OnMouseUp();
    EXPECT_EQ(pet->GetInteger("glavaUdarac"), 0);
}

TEST_F(Touches, InTheBedroomTheSleepingPetReactsOnlyToTheHeadGoingDown) {
    OpenLiving();
    room->goToBedRoom();
    // Set after entering the bedroom, so the same room is tested with the pet asleep and then
    // awake.
    player->isAwake = false;
    EXPECT_TRUE(Reacts("sp udarac", [&] { head->OnMouseDown(); }));
    pet->ClearPlayedStates();
    head->OnMouseUp();
    Frame();
    // Stricter than a failed Reacts, which looks for one state: here the release may not start any
    // state at all.
    EXPECT_TRUE(pet->playedStates().empty());
    player->isAwake = true;
    EXPECT_TRUE(Reacts("sp glava", [&] { head->OnMouseUp(); }));
    EXPECT_FALSE(Reacts("sp udarac", [&] { head->OnMouseDown(); }));
}

// Only the left foot tests its bedroom reaction apart from its main guards.
TEST_F(Touches, InChildModeInTheBedroomOnlyTheLeftFootReacts) {
    OpenLiving();
    room->goToBedRoom();
    room->Age1 = 1;
    // The ChildMode row of the guard table blocks both feet in the living room; here the left
    // foot's bedroom reaction gets through.
    EXPECT_TRUE(Reacts("sp udarac noga l", [&] { left->OnMouseDown(); }));
    EXPECT_FALSE(Reacts("sp udarac noga d", [&] { right->OnMouseDown(); }));
}

TEST_F(Touches, FeetAlternateUdarciFromMinusOne) {
    OpenLiving();
    // No frame runs between the touches, so the handler itself must set the integer. The third
    // touch returns to 0 instead of going on to 2.
    for (int expected : {0, 1, 0}) {
        left->OnMouseDown();
        EXPECT_EQ(pet->GetInteger("Udarci"), expected);
    }
}

TEST_F(Touches, AShortPokeEndsInTheBellyPokeAndALongStrokeOrChildModeInItsEnd) {
    OpenLiving();
    belly->OnMouseDrag();
    // The flag is static and outlives the house, so the release has to clear it, or it would carry
    // over into the next touch.
    EXPECT_TRUE(Play::NeSwipe);
    EXPECT_TRUE(Reacts("udarac stomak", [&] { belly->OnMouseUp(); }));
    EXPECT_FALSE(Play::NeSwipe);

    // Each drag is followed by a frame so that stroking time builds up; the single drag above was
    // short enough to end as a poke.
    for (int i = 0; i < 40; ++i) {  // 0.67 s of stroking
        belly->OnMouseDrag();
        Frame();
    }
    EXPECT_FALSE(Reacts("udarac stomak", [&] { belly->OnMouseUp(); }));
    EXPECT_EQ(pet->GetInteger("Mazenje"), 4);
    // The release also zeroes the stroke's counter, so the next stroke starts afresh.
    EXPECT_EQ(belly->_cnt, 0.f);

    room->Age1 = 1;
    // Cleared because the long stroke left it at 4; the 4 expected below must come from this
    // release. No drag comes before it, so child mode alone rules out the poke.
    pet->SetInteger("Mazenje", 0);
    EXPECT_FALSE(Reacts("udarac stomak", [&] { belly->OnMouseUp(); }));
    EXPECT_EQ(pet->GetInteger("Mazenje"), 4);
}

TEST_F(Touches, DuringTheTutorialStrokingWorksOnlyAtItsStep) {
    OpenLiving();
    // Removed only once the house is open, which puts an already running house back into the
    // tutorial.
    PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    room->TutorijalKorak = 5;
    EXPECT_FALSE(Reacts("mazenje", [&] { belly->OnMouseDrag(); }));
    room->TutorijalKorak = 6;
    // Read after the refused stroke at step 5, so the one point gained belongs to the single drag
    // at step 6.
    const float before = player->play->value;
    EXPECT_TRUE(Reacts("mazenje", [&] { belly->OnMouseDrag(); }));
    EXPECT_FLOAT_EQ(player->play->value, before + 1.f);
}

} // namespace
