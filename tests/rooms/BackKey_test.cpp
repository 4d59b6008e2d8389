// The back key: the pause in a plain room, the close rules in their order, each acting once
// per press however long the key is held; the pause panel's go-on button in each room; and
// what focus loss and leaving the house write.
#include <gtest/gtest.h>

#include "base/SceneIndex.h"
#include "engine/core/MethodTable.h"
#include "kitchen/InventoryManager.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Counts the by-name closes the back key sends to "GameManagers".
class CloseReceiver : public engine::Behaviour {
public:
    // The counters are static so that the captureless lambdas in the rule table can read them
    // without an instance. They outlive a scene and a test, so OpenAwake sets them back to zero.
    static inline int shopCloses = 0;
    static inline int levelUpCloses = 0;
    void CloseBUYfree() { ++shopCloses; }
    void ExitLevelUpSplash() { ++levelUpCloses; }
    // Messages find a method by its string, so each close must be added here under the name the
    // sender uses. Starting from the Behaviour table keeps the base class's own entries.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<CloseReceiver>(Behaviour::Methods())
                                                     .Add("CloseBUYfree", &CloseReceiver::CloseBUYfree)
                                                     .Add("ExitLevelUpSplash", &CloseReceiver::ExitLevelUpSplash);
        return table;
    }
};

class BackKey : public testkit::RoomsTest {
protected:
    // The preferences are written before Open because the house reads them as it starts. The
    // receiver can only be added afterwards, when the room object exists. A toilet value of 80
    // keeps a toilet visit from starting, whereas 20 starts one on entering the toilet room, and
    // during a visit the back key does nothing.
    void OpenAwake() {
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        PlayerPrefs::SetFloat(PrefKeys::kWcValue, 80.f);
        Open();
        CloseReceiver::shopCloses = CloseReceiver::levelUpCloses = 0;
        room->gameObject().AddComponent<CloseReceiver>();
    }
};

// A null object counts as not shown, so a rule may ask about a panel that was never created. An
// object under an inactive parent is not shown either.
bool Up(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// One close rule as data: setUp brings the house into the state the rule answers to, and the two
// checks look at it before and after the rule's wait. Plain function pointers are enough because
// the lambdas capture nothing and reach everything through the controller or the global managers.
struct Rule {
    const char* name;
    void (*setUp)(RoomManager&);
    bool (*atOnce)(RoomManager&);  // holds in the frame of the press
    bool (*after)(RoomManager&);   // holds 0.25 s later
};

// The name of each row becomes part of a test name, so it must be unique and made of letters,
// digits or underscores. Rows that close after a wait check in atOnce that nothing has closed yet;
// the mixer closes in the frame of the press, so its second check makes sure that the held key did
// not go on to open the quit panel.
const Rule kRules[] = {
    {"Shop", [](RoomManager& r) { r.ShopPanel->SetActive(true); },
     [](RoomManager&) { return CloseReceiver::shopCloses == 0; },
     [](RoomManager&) { return CloseReceiver::shopCloses == 1; }},
    {"Mixer", [](RoomManager& r) { r.gotoFoodMixer(); },
     [](RoomManager& r) { return Up(r.Kitchen) && !Up(r.MixerFood); },
     [](RoomManager& r) { return Up(r.Kitchen) && !Up(r.QuitPanel); }},
    {"Field", [](RoomManager& r) { r.GoToNJiva(); },
     [](RoomManager& r) { return Up(r.QuitPanel); },
     [](RoomManager& r) { return Up(r.QuitPanel) && Up(r.NjivaObject); }},
    {"Interstitial", [](RoomManager& r) { r.InterStitial->SetActive(true); },
     [](RoomManager& r) { return Up(r.InterStitial); },
     [](RoomManager& r) { return !Up(r.InterStitial); }},
    {"Arrangement", [](RoomManager&) { Managers::Arrangement->isActiveArrangment = true; },
     [](RoomManager& r) { return r.RunningCount("ClosePresvlacenje") == 1; },
     [](RoomManager& r) { return r.RunningCount("ClosePresvlacenje") == 0; }},
    {"DressingRoom", [](RoomManager& r) { r.goToPresvlacenje(); },
     [](RoomManager& r) { return Up(r.Presvlacenje1); },
     [](RoomManager& r) { return !Up(r.Presvlacenje1) && Up(r.livingRoom); }},
    {"MiniGames", [](RoomManager& r) { r.gotoMiniGames(); },
     [](RoomManager& r) { return Up(r.MiniGamesSoba); },
     [](RoomManager& r) {
         // Comparing with the living room's spot shows that the room was really entered again, and
         // not only that the mini-games room was hidden.
         return !Up(r.MiniGamesSoba) && r.Character->transform().position() == r.CharacterLivingRoomPostion;
     }},
    {"Settings", [](RoomManager& r) { r.gotoSettings(); },
     [](RoomManager& r) { return Up(r.SettingsSoba); },
     [](RoomManager& r) { return !Up(r.SettingsSoba) && Up(r.livingRoom); }},
    {"Supermarket", [](RoomManager& r) { r.goToSupermarket(); },
     [](RoomManager& r) { return Up(r.Supermarket); },
     [](RoomManager& r) { return !Up(r.Supermarket) && Up(r.Kitchen); }},
    // The arrangement's buy-now panel: closed by the arrangement, not by the toilet rule.
    {"BuyNowPanel",
     [](RoomManager& r) {
         // The panel is created here and handed to the arrangement, which is enough to make this
         // rule apply. The second check wants the toilet room hidden because the shop flag rule,
         // the last in the table, ends there.
         Managers::Arrangement->BuyNowPanel = engine::GameObject::Create("BuyNowPanel", r.HudCanvas);
     },
     [](RoomManager& r) { return !Up(r.QuitPanel); },
     [](RoomManager& r) { return !Up(r.WC) && Up(r.livingRoom); }},
    {"VideoPanel", [](RoomManager& r) { r.OdgledaoVideo(); },
     [](RoomManager& r) { return Up(r.OdgledaoVideoPanel); },
     [](RoomManager& r) { return r.RunningCount("Closer") == 1; }},
    {"LevelUp", [](RoomManager&) { Managers::Level->levelUpCanvas->SetActive(true); },
     [](RoomManager&) { return Up(Managers::Level->levelUpCanvas); },
     [](RoomManager&) { return !Up(Managers::Level->levelUpCanvas) && CloseReceiver::levelUpCloses == 1; }},
    {"ShopFlag", [](RoomManager& r) { r.goToKitchen(); Ui::OpenPanel = true; },
     [](RoomManager& r) { return Up(r.Kitchen); },
     [](RoomManager& r) { return Up(r.WC) && !Up(r.Kitchen); }},
};

// BackKey is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CloseRules : public BackKey, public ::testing::WithParamInterface<Rule> {};

// Each rule with the key held over four frames: it acts once, after its wait.
TEST_P(CloseRules, RunOncePerPressAfterTheirWait) {
    const Rule& rule = GetParam();
    OpenAwake();
    rule.setUp(*room);
    // Lets delayed entries finish before the press: the settings room opens only 0.1 s after its
    // call, so without this wait its rule would find nothing to close.
    Seconds(0.15);
    // Key down and key up are sent apart to hold the key for four frames, one before the first
    // check and three after it. A rule that ran in each held frame would, for example, raise
    // shopCloses above the expected 1.
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(rule.atOnce(*room));
    Frames(3);
    engine::Input::PushKeyUp(engine::KeyCode::Escape);
    Seconds(0.22);
    EXPECT_TRUE(rule.after(*room));
    // A close rule takes the place of the plain pause. Even the field, which shows the quit panel,
    // leaves this flag false.
    EXPECT_FALSE(room->OpenPause);
}

INSTANTIATE_TEST_SUITE_P(InOrder, CloseRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Two rules apply at once here, and one press may serve only the first. The running Closer shows
// that the video panel was chosen, while the shown level-up panel and its zero count show that the
// second rule did not run.
TEST_F(BackKey, VideoPanelClosesBeforeTheLevelUpPanel) {
    OpenAwake();
    room->OdgledaoVideo();
    Managers::Level->levelUpCanvas->SetActive(true);
    Back();
    Seconds(0.22);
    EXPECT_EQ(room->RunningCount("Closer"), 1);
    EXPECT_TRUE(Shown(Managers::Level->levelUpCanvas));
    EXPECT_EQ(CloseReceiver::levelUpCloses, 0);
}

TEST_F(BackKey, DuringAToiletVisitTheKeyDoesNothing) {
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    // OpenAwake is not used because its 80 would prevent the visit. With 20, entering the toilet
    // room sets numberTwo, and the assertion below stops the test if that did not happen.
    player->wc->value = 20.f;
    room->goToWC();
    ASSERT_TRUE(player->wc->numberTwo);
    Back(3);
    Seconds(0.25);
    EXPECT_FALSE(Shown(room->QuitPanel));
    EXPECT_FALSE(room->OpenPause);
    EXPECT_EQ(room->RunningCount("gotoWCS"), 0);
}

// A held key pauses once: the stores are written once and the pet parked.
TEST_F(BackKey, APressHeldOverFramesPausesOnceAndWritesBothInventories) {
    OpenAwake();
    // Both keys are removed after the house has opened, so finding them again at the end shows
    // that the press wrote them.
    PlayerPrefs::DeleteKey(PrefKeys::kItems);
    PlayerPrefs::DeleteKey(PrefKeys::kItems1);
    const int flushes = PlayerPrefs::flushCount();
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frame();
    // Taken after the first held frame. The count must be above the one before the press, since
    // the pause writes, and must not grow over the next four frames, since holding the key is
    // still one press.
    const int afterPress = PlayerPrefs::flushCount();
    Frames(4);
    EXPECT_EQ(PlayerPrefs::flushCount(), afterPress);
    EXPECT_GT(afterPress, flushes);
    EXPECT_TRUE(room->OpenPause);
    EXPECT_TRUE(Shown(room->QuitPanel));
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_EQ(State(), "Arrangment");
    EXPECT_FALSE(Shown(room->CoinsIcon));
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems));
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems1));
}

// The go-on button in each room: the pause ends, the room is entered again, the panel goes.
TEST_F(BackKey, NoQuitReentersTheShownRoomAndEndsThePauseEverywhere) {
    using Entry = void (*)(RoomManager&);
    const std::pair<const char*, Entry> rooms[] = {
        {"living", [](RoomManager& r) { r.goToLivingRoom(); }},
        {"kitchen", [](RoomManager& r) { r.goToKitchen(); }},
        {"wc", [](RoomManager& r) { r.goToWC(); }},
        {"bedroom", [](RoomManager& r) { r.goToBedRoom(); }},
    };
    for (const auto& [name, entry] : rooms) {
        SCOPED_TRACE(name);
        // Opens the house afresh for each room, so no pause or panel carries over from the pass
        // before.
        OpenAwake();
        entry(*room);
        Back();
        ASSERT_TRUE(room->OpenPause);
        // The pause has already written this key, so it is removed again here; its return can then
        // only come from NoQuit.
        PlayerPrefs::DeleteKey(PrefKeys::kItems);
        room->NoQuit();
        EXPECT_FALSE(room->OpenPause);
        EXPECT_FALSE(Shown(room->QuitPanel));
        EXPECT_TRUE(Shown(room->CoinsIcon));
        EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems));
        // The bedroom is left out because its entry does not place the pet, which therefore stays
        // at the pause spot. The conversion to std::string compares the text and not the pointers.
        if (std::string(name) != "bedroom") {
            EXPECT_NE(PetAt(), room->PausePosition) << "the pet goes back to the room's spot";
        }
    }
}

TEST_F(BackKey, NoQuitOnTheFieldAndInTheAgeRoomHidesThePanelAndClearsThePause) {
    OpenAwake();
    room->GoToNJiva();
    Back();
    // On the field the back key shows the quit panel without setting OpenPause, so the panel is
    // the thing to check here. In the age room below, the flag is set as well.
    ASSERT_TRUE(Shown(room->QuitPanel));
    room->NoQuit();
    EXPECT_TRUE(engine::Log::Contains("OVDEEEEEEEEEEE!!!!"));
    EXPECT_FALSE(Shown(room->QuitPanel));

    // The tutorial's age room blocks no pause; the go-on button ends it all the same.
    room->NjivaObject->SetActive(false);
    room->AgeGeneratorSoba->SetActive(true);
    Back();
    ASSERT_TRUE(room->OpenPause);
    room->NoQuit();
    EXPECT_FALSE(room->OpenPause);
    EXPECT_FALSE(Shown(room->QuitPanel));
    // This also proves that the pause has ended, because an entry made while OpenPause is set
    // leaves the pet where it stands.
    room->goToLivingRoom();
    EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion) << "the next entry places the pet again";
}

TEST_F(BackKey, TheGoOnButtonAndTheQuitButtonAreWired) {
    OpenAwake();
    Back();
    engine::GameObject* noQuit = engine::GameObject::FindAny("NoQuitButton");
    ASSERT_NE(noQuit, nullptr);
    ASSERT_TRUE(noQuit->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Shown(room->QuitPanel));
    EXPECT_NE(engine::GameObject::FindAny("QuitButton"), nullptr);
}

// Focus loss writes the room and the food inventory; leaving the house writes the sack
// inventory as well.
TEST_F(BackKey, FocusLossAndLeavingTheHouseWriteTheRoomAndTheInventories) {
    OpenAwake();
    room->goToKitchen();
    // Entering the kitchen has just stored 1, so the value is overwritten with 0. Reading 1
    // afterwards then shows that the focus loss stored the room.
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 0);
    PlayerPrefs::DeleteKey(PrefKeys::kItems);
    engine().SendApplicationFocus(false);
    EXPECT_EQ(StoredRoom(), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems));

    // The same reset again, so that the writes on leaving the house are not mistaken for those of
    // the focus loss. The second inventory key is removed here too, as leaving must write both.
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 0);
    PlayerPrefs::DeleteKey(PrefKeys::kItems);
    PlayerPrefs::DeleteKey(PrefKeys::kItems1);
    OpenScene(SceneIndex::kTicTacToe);
    EXPECT_EQ(StoredRoom(), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems));
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kItems1));
}

} // namespace
