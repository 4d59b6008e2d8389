/*
 * Checks how the shop's ten price labels are filled from the store when the shop starts. A test
 * chooses device and store mode, makes the purchaser with MakeAds and then the labels with
 * MakeShop, whose frame starts the shop. That order matters, because the labels take the prices
 * known at that moment. Where there is no price, the scene's text stays.
 */
#include "host/store/PrikazijLocCenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/StandInStore.h"
#include "engine/ui/Text.h"
#include "host/store/Purchaser.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::StandInStore;
using engine::StoreService;
using Texts = std::vector<std::string>;

constexpr const char* kSceneText = "...";

class PriceLabelsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The queue of store answers is static, so leftovers of an earlier test are dropped before
        // this test's store goes in.
        StoreService::ClearPending();
        StoreService::SetCurrent(store);
        store->SetPrice("art_1", "0,99 €");
        store->SetPrice("art_10", "49,99 €");
    }
    void TearDown() override {
        EngineTest::TearDown();
        StoreService::ClearPending();
        StoreService::SetCurrent(nullptr);
    }
    // With `deliver` false the store's answer to the initialisation stays in the queue.
    void MakeAds(bool deliver = true) {
        GameObject::Create("Ads")->AddComponent<Purchaser>();
        if (deliver) StoreService::DeliverPending();
    }
    // The shop's ten labels, each with its scene text; `withoutText` (1-10) has no UI text.
    void MakeShop(int withoutText = 0) {
        GameObject* shop = GameObject::Create("Shop");
        labels = &shop->AddComponent<PrikazijLocCenu>();
        // The component has ten separate fields; their addresses let the loop fill them by index,
        // where index 0 is pack 1.
        GameObject** fields[] = {&labels->text1, &labels->text2, &labels->text3, &labels->text4, &labels->text5,
                                 &labels->text6, &labels->text7, &labels->text8, &labels->text9, &labels->text10};
        for (int i = 0; i < 10; ++i) {
            GameObject* label = GameObject::Create("price" + std::to_string(i + 1), shop);
            if (i + 1 != withoutText) label->AddComponent<engine::Text>().text = kSceneText;
            *fields[i] = label;
        }
        Frame();  // the shop starts
    }
    Texts Shown() const {
        Texts out;
        for (GameObject* label : {labels->text1, labels->text2, labels->text3, labels->text4, labels->text5,
                                  labels->text6, labels->text7, labels->text8, labels->text9, labels->text10}) {
            // A label without a text is given as "(none)", so the list keeps ten entries and each
            // position stays its pack.
            auto* text = label->GetComponent<engine::Text>();
            out.push_back(text ? text->text : "(none)");
        }
        return out;
    }

    std::shared_ptr<StandInStore> store = std::make_shared<StandInStore>();
    PrikazijLocCenu* labels = nullptr;
};

TEST_F(PriceLabelsTest, OnTheDeviceEveryLabelShowsItsPacksStorePrice) {
    engine::Application::SetIsDevice(true);
    MakeAds();
    MakeShop();
    EXPECT_EQ(Shown(), (Texts{"0,99 €", "$2.99", "$3.99", "$4.99", "$5.99", "$6.99", "$7.99", "$8.99", "$9.99",
                              "49,99 €"}));
    EXPECT_EQ(Purchaser::LocalPrice(10), "49,99 €");
}

TEST_F(PriceLabelsTest, LabelsKeepTheirSceneTextsOffTheDeviceAndWithoutAnInitialisedStore) {
    MakeAds();
    MakeShop();
    EXPECT_EQ(Shown(), Texts(10, kSceneText));
    // The store has been made and has answered, but off the device the price is still an empty
    // string.
    EXPECT_EQ(Purchaser::LocalPrice(1), "");
}

TEST_F(PriceLabelsTest, LabelsKeepTheirSceneTextsWhileTheStoreHasNotAnswered) {
    engine::Application::SetIsDevice(true);
    store->SetMode(StandInStore::Mode::Manual);  // the store never answers
    MakeAds(false);
    MakeShop();
    EXPECT_EQ(Shown(), Texts(10, kSceneText));
}

// Labels are filled in order. The fourth has no text, so 1 to 3 already have their prices while 5
// to 10 are never reached and keep the scene's text.
TEST_F(PriceLabelsTest, LabelWithoutATextStopsTheFillingThere) {
    engine::Application::SetIsDevice(true);
    MakeAds();
    MakeShop(4);
    EXPECT_EQ(Shown(), (Texts{"0,99 €", "$2.99", "$3.99", "(none)", kSceneText, kSceneText, kSceneText, kSceneText,
                              kSceneText, kSceneText}));
}

} // namespace
