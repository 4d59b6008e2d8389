// The cooking mixer: picking ingredients in one recipe group, the recipes, the result panel
// and its pause, leaving the mixer.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "scenes/house/MixerPanel.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Taps ingredient buttons on a mixer panel built without the rest of the house, and checks which
// dish is made, when the result shows and how the mixer resets. Picks gather in one recipe group
// until they match a recipe; the dish then enters the inventory at once, while the result panel
// follows after the mixing time and stops the game clock. Continue, Exit, Clear or leaving the
// room ends a round, and the tests use them to start the next one.
constexpr const char* kHotChocolate = "food-mixerfood-4-HotChocolate";
constexpr const char* kGyro = "food-mixerfood-3-Gyro";
// The waits from the last pick to the result panel add up to 11.5 seconds.
constexpr double kUntilResult = 0.9 + 7 + 3.6;

class Mixer : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* gm = GameObject::Create("GameManagers");
        inventory_ = &gm->AddComponent<InventoryManager>();
        mixer_ = &gm->AddComponent<MixerManager>();
        panel_ = &gm->AddComponent<MixerFood>();
        // The managers are reached through these globals, so they are set before Startup and
        // before the panel is built.
        Managers::Inventory = inventory_;
        Managers::MixerManagerScript = mixer_;
        Managers::MixerFoodScript = panel_;
        inventory_->Startup();
        room_ = GameObject::Create("MixerFood");
        BuildMixerPanel(room_, *mixer_, *panel_);
        Frame();
    }
    void TearDown() override {
        // The globals would otherwise still point at this test's objects when the next test
        // begins.
        Managers::Inventory = nullptr;
        Managers::MixerManagerScript = nullptr;
        Managers::MixerFoodScript = nullptr;
        EngineTest::TearDown();
    }
    GameObject* Ingredient(const char* group, const char* name) {
        return GameObject::FindAny(std::string("MixerCanvas/Recepti/") + group + "/" + name);
    }
    // A tap of the ingredient's button; false when the button takes no tap.
    bool Tap(const char* group, const char* name) {
        GameObject* b = Ingredient(group, name);
        // The button is made the selected object before the click, as a real tap does, so that
        // code asking the event system finds the tapped ingredient.
        engine::EventSystem::SetSelectedGameObject(b);
        return b->GetComponent<engine::Button>()->Click();
    }
    void Taps(const char* group, std::initializer_list<const char*> names) {
        for (const char* n : names) Tap(group, n);
    }
    // The button's first child is its check mark, active while the ingredient is picked.
    bool Checked(const char* group, const char* name) { return Ingredient(group, name)->children()[0]->activeSelf(); }
    int Held(const char* dish) { return inventory_->items().Count(dish); }
    bool ResultShown() { return mixer_->OpenPanel->activeSelf(); }

    InventoryManager* inventory_ = nullptr;
    MixerManager* mixer_ = nullptr;
    MixerFood* panel_ = nullptr;
    GameObject* room_ = nullptr;
};

TEST_F(Mixer, ThreeIngredientsMakeTheHotChocolateAndTheResultPausesTheGame) {
    Taps("7", {"Mleko", "Cokolada"});
    EXPECT_EQ(Held(kHotChocolate), 0);
    Tap("7", "Secer");
    // The dish is held right after the third pick, long before the panel shows, so leaving during
    // the mixing does not lose it.
    EXPECT_EQ(Held(kHotChocolate), 1);
    EXPECT_TRUE(engine::Log::Contains("KAFAAAAAAAAAA"));
    EXPECT_EQ(mixer_->PanelStasiDobio->text, "You`ve made HotChocolate.Bon app\u00e9tit!");
    EXPECT_EQ(mixer_->GotovaHranaGlavno->sprite->name(), "HotChocolate");
    // The two waits stand on either side of 11.5 seconds: hidden at 11.4, shown at 11.6.
    Seconds(kUntilResult - 0.1);
    EXPECT_FALSE(ResultShown());
    Seconds(0.2);
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(mixer_->_AnimHrana->playedStates().back(), "HranaRaste");

    // Continue has to undo all that the round changed: the clock runs again, the check marks go,
    // and the buttons are white and take taps.
    mixer_->Continue();
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(Checked("7", "Mleko"));
    EXPECT_FALSE(panel_->IksZaSve->activeSelf());
    EXPECT_TRUE(Tap("7", "Mleko")) << "the buttons take taps again";
    EXPECT_EQ(Ingredient("7", "Cokolada")->GetComponent<engine::Image>()->color, engine::Color::white());
}

TEST_F(Mixer, RecipesAreFoundInThePickedNamesWrittenTogether) {
    struct Case {
        const char* group;
        std::vector<const char*> taps;
        const char* dish;
        bool made;
    };
    // A recipe looks for its ingredient names inside the joined picks, so "ParadajzSos" also
    // satisfies "Paradajz". In the case that fails, Margarin comes first, so the first three picks
    // leave out Cokolada and the cake is not made.
    const Case cases[] = {
        {"2", {"Tortilja", "Meso", "ParadajzSos", "Pomfrit"}, kGyro, true},  // "Paradajz" within "ParadajzSos"
        {"2", {"Tortilja", "Meso", "Paradajz", "Pomfrit"}, kGyro, true},
        {"1", {"Brasno", "Mleko", "Cokolada"}, "food-mixerfood-5-IceCubesCake", true},
        {"1", {"Margarin", "Brasno", "Mleko", "Cokolada"}, "food-mixerfood-5-IceCubesCake", false},  // first three only
        {"10", {"Spagete", "ParadajzSos", "Meso", "Sir"}, "food-mixerfood-8-Spaghetti", true},
        {"8", {"Mleko", "Brasno", "Secer"}, "food-mixerfood-2-Cake", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        panel_->Clear();
        // The inventory is kept through the loop and IceCubesCake comes up twice, so each case
        // compares with the count before its own taps.
        const int before = Held(c.dish);
        for (const char* t : c.taps) Tap(c.group, t);
        EXPECT_EQ(Held(c.dish), before + (c.made ? 1 : 0));
        // Ends the mixing that a made dish started, so the next case does not begin in the middle
        // of it.
        mixer_->Exit();
    }
}

TEST_F(Mixer, ASelectionStaysInItsGroupAndMakesOneDish) {
    Tap("3", "Jaja");
    Tap("5", "Mleko");
    EXPECT_FALSE(Checked("5", "Mleko")) << "another group waits for the clear";
    EXPECT_FALSE(Tap("3", "Jaja")) << "a picked ingredient is greyed";
    EXPECT_TRUE(Checked("3", "Jaja"));
    // Clearing drops the egg picked in group 3, which frees the mixer for group 2.
    panel_->Clear();
    Taps("2", {"Tortilja", "Meso", "Paradajz", "Pomfrit"});
    ASSERT_EQ(Held(kGyro), 1);
    Tap("2", "ParadajzSos");
    EXPECT_EQ(Held(kGyro), 1) << "no second dish";
    EXPECT_FALSE(Checked("2", "ParadajzSos"));
    // One running wait means the fifth ingredient did not start a second mixing beside the first.
    EXPECT_EQ(mixer_->RunningCount(MixerManager::kSacekajt), 1);
}

TEST_F(Mixer, LeavingTheMixerEndsTheMixingAndThePause) {
    Taps("7", {"Mleko", "Cokolada", "Secer"});
    // One second in, the mixing is far from its 11.5 seconds, so the room is left with the wait
    // still running.
    Seconds(1);
    room_->SetActive(false);  // another room entered
    Frame();
    EXPECT_EQ(mixer_->RunningCount(MixerManager::kSacekajt), 0);
    // A full mixing time passes after leaving; a wait that had survived would open the panel
    // within it.
    Seconds(kUntilResult);
    EXPECT_FALSE(ResultShown());

    room_->SetActive(true);
    Frame();
    EXPECT_EQ(mixer_->_AnimMixer->playedStates().back(), "stojiopen") << "the mixer stands open again";
    Taps("8", {"Mleko", "Brasno", "Secer"});
    Seconds(kUntilResult + 0.1);
    ASSERT_TRUE(ResultShown());
    // This time the room is left with the result up and the clock stopped. Without a reset here
    // the other rooms would stand still at time scale 0.
    room_->SetActive(false);
    Frame();
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(Checked("8", "Mleko"));
}

TEST_F(Mixer, PricesShowAndTheFlyingCopiesGoIntoTheMixer) {
    EXPECT_EQ(mixer_->BrasnoCenaT3->text, "1");
    EXPECT_EQ(mixer_->ParadajzSosCenaT->text, "3");
    EXPECT_EQ(mixer_->JagodaCEnaT->text, "2");
    EXPECT_EQ(mixer_->MlekoCenaT7->text, "1");
    Tap("4", "Jagoda");
    EXPECT_TRUE(engine::Log::Contains("OVDEEEE"));
    Seconds(5);
    EXPECT_TRUE(engine::Log::Contains("UsloBRasno"));
    // The flying copy is placed beside the original under the same parent, so one left behind
    // would make the count 5.
    EXPECT_EQ(Ingredient("4", "Jagoda")->parent()->children().size(), 4u) << "the copy is gone";
}

} // namespace
