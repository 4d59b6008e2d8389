#include <gtest/gtest.h>

#include <memory>

#include "base/DatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "host/notifications/NotificationManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::StandInHost;

class Notifications : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
        catalogue = &engine::GameObject::Create("Db")->AddComponent<DatabaseManager>();
        catalogue->Startup();  // the shipped catalogue
        manager = &engine::GameObject::Create("N")->AddComponent<NotificationManager>();
        manager->Startup();
        manager->catalogue = catalogue;
    }
    void TearDown() override {
        // The current host is static, so it is taken out before the next test.
        engine::HostActivity::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    std::shared_ptr<StandInHost> host;
    DatabaseManager* catalogue = nullptr;
    NotificationManager* manager = nullptr;
};

// Of the four, 15 is not above the threshold and the second 600 is refused, which leaves 3600 and
// 600. The nearer one wins, with the key queued first for it: hungry, not toilet.
TEST_F(Notifications, TheNearestDelayBeyondTheThresholdGoesWithOneOfItsTexts) {
    manager->QueueNotification(15, "toilet");  // not beyond 15
    manager->QueueNotification(3600, "toilet");
    manager->QueueNotification(600, "hungry");
    manager->QueueNotification(600, "toilet");  // that delay is taken
    manager->SendQueuedNotification();
    const auto calls = host->TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "SandNotification");
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[0], "600");
    EXPECT_EQ(calls[0].args[1], "-");
    const auto hungry = catalogue->GetStringValue("notification", "hungry");
    // The key may have several texts and one of them is picked, so the test accepts whichever it
    // was.
    EXPECT_NE(std::find(hungry.begin(), hungry.end(), calls[0].args[2]), hungry.end());
    EXPECT_TRUE(manager->queued().empty());
}

TEST_F(Notifications, NothingBeyondTheThresholdOrNoTextsSendsNothingAndEmptiesTheQueue) {
    manager->QueueNotification(10, "hungry");
    manager->SendQueuedNotification();
    EXPECT_TRUE(engine::Log::Contains("notification not sent: nothing queued beyond 15 s"));
    // A delay of 100 passes the threshold, so here the missing texts are what stops the sending.
    manager->QueueNotification(100, "no-such-key");
    manager->SendQueuedNotification();
    EXPECT_TRUE(engine::Log::Contains("notification not sent: no texts for no-such-key"));
    EXPECT_TRUE(manager->queued().empty());
    EXPECT_TRUE(host->TakeCalls().empty());
}

} // namespace
