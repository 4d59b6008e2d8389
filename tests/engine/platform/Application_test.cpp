/*
 * Sets and reads the application's static state: device flag, quit request, opened addresses,
 * network reach, screen and frame rate. Because that state outlives a test, the fixture resets it
 * both before and after each one. The name conversions are checked separately and need none of it.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

namespace {

using engine::Application;
using Reach = Application::NetworkReachability;
using Orient = Application::ScreenOrientation;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, StartsAsTheDevelopmentEnvironmentOnAPortraitPhone) {
    EXPECT_FALSE(Application::isDevice());
    // The editor flag is the opposite of the device flag; the next test flips one and sees both
    // change.
    EXPECT_TRUE(Application::isEditor());
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::internetReachability(), Reach::ReachableViaLocalArea);
    EXPECT_EQ(Application::screenWidth(), 1080);
    EXPECT_EQ(Application::screenHeight(), 1920);
    EXPECT_EQ(Application::screenOrientation(), Orient::Portrait);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(ApplicationTest, RecordsWhatTheGameAskedForAndResetForgetsIt) {
    Application::SetIsDevice(true);
    Application::Quit();
    Application::OpenURL("https://example.com/a");
    // The same address is opened twice on purpose: the record must keep duplicates.
    Application::OpenURL("https://example.com/a");
    Application::SetInternetReachability(Reach::NotReachable);
    Application::SetScreenSize(1920, 1080);
    Application::SetScreenOrientation(Orient::LandscapeLeft);
    // Two changes in a row separate the current orientation, which is the last one set, from the
    // list of changes, which holds both in order.
    Application::SetScreenOrientation(Orient::AutoRotation);
    Application::SetTargetFrameRate(30);

    EXPECT_TRUE(Application::isDevice());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.com/a", "https://example.com/a"}));
    EXPECT_EQ(Application::internetReachability(), Reach::NotReachable);
    EXPECT_EQ(Application::screenWidth(), 1920);
    EXPECT_EQ(Application::screenHeight(), 1080);
    EXPECT_EQ(Application::screenOrientation(), Orient::AutoRotation);
    EXPECT_EQ(Application::orientationChanges(), (std::vector<Orient>{Orient::LandscapeLeft, Orient::AutoRotation}));
    EXPECT_EQ(Application::targetFrameRate(), 30);

    Application::ResetForTests();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_TRUE(Application::orientationChanges().empty());
}

TEST_F(ApplicationTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Reach r : {Reach::NotReachable, Reach::ReachableViaCarrier, Reach::ReachableViaLocalArea})
        EXPECT_EQ(Application::ParseReachability(Application::NameOf(r)), r);
    for (Orient o : {Orient::Portrait, Orient::LandscapeLeft, Orient::LandscapeRight, Orient::PortraitUpsideDown,
                     Orient::AutoRotation})
        EXPECT_EQ(Application::ParseOrientation(Application::NameOf(o)), o);
    // A round trip would pass with any distinct names, so one spelling is fixed here. Parsing
    // respects case: the lower-case form below yields no value.
    EXPECT_EQ(Application::NameOf(Reach::ReachableViaCarrier), "ReachableViaCarrier");
    EXPECT_FALSE(Application::ParseReachability("notreachable").has_value());
    EXPECT_FALSE(Application::ParseOrientation("").has_value());
}

} // namespace
