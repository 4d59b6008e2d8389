/*
 * Checks 3D bodies in flight: where a sweep stops them, what a force adds in each mode, and which
 * bodies stay put. A stick carries a component that keeps its first contact, while walls write to
 * the shared event log, so a collision can be read from both sides. Frames here are not tied to
 * fixed steps, so tests run for a span of seconds or watch the step counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColliderRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

// Keeps the first contact it is told of.
class FirstContact : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override {
        ++count;
        // Later contacts raise the count but leave the stored one alone, so a test can check the
        // first hit and also see whether it was reported again.
        if (count == 1) seen = c;
    }
    int count = 0;
    Collision seen;
};

class RigidbodyTest : public testkit::EngineTest {
protected:
    // A 1 x 0.1 x 0.1 stick at `at` with a body.
    Rigidbody& Stick(Vector3 at, bool gravity = false) {
        GameObject* o = GameObject::Create("stick");
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>().SetSize({1, 0.1f, 0.1f});
        contact = &o->AddComponent<FirstContact>();
        auto& body = o->AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }
    static GameObject& Wall(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>().SetSize(size);
        o->AddComponent<ColliderRecorder>();
        return *o;
    }
    // Points at the component of the stick made last and is null until one is made; a test with
    // several sticks loses track of the earlier ones.
    FirstContact* contact = nullptr;
};

TEST_F(RigidbodyTest, AFastBodyStopsAtAThinTargetItWouldPassBetweenTwoSteps) {
    // 25 units a second is 0.5 a step; the target is 0.02 thick.
    Rigidbody& body = Stick({0, 0, 0});
    // The near face is at 3.01 - 0.01 = 3.0, so a stick reaching 0.5 ahead of its centre must stop
    // at x = 2.5. Unhindered, half a second would take it 12.5 units. The target sits 0.2 higher,
    // so a contact at y = 0 has to come from the stick's path and not from the target's centre.
    Wall("target", {3.01f, 0.2f, 0}, {0.02f, 2, 2});
    body.AddForce({25, 0, 0}, ForceMode::VelocityChange);
    Seconds(0.5);
    ASSERT_EQ(contact->count, 1);
    EXPECT_EQ(contact->seen.gameObject->name(), "target");
    ASSERT_FALSE(contact->seen.contacts.empty());
    EXPECT_NEAR(contact->seen.contacts[0].point.x, 3.f, 1e-4f);
    EXPECT_NEAR(contact->seen.contacts[0].point.y, 0.f, 1e-4f);
    EXPECT_EQ(contact->seen.contacts[0].normal, Vector3(-1, 0, 0));
    // Its front end rests on the target's face; it stays there.
    EXPECT_NEAR(body.transform().position().x, 2.5f, 1e-4f);
    EXPECT_EQ(body.velocity(), Vector3(0, 0, 0));
    // One line is expected because the stick has no recorder; its own side of the contact is
    // counted by the component above.
    EXPECT_EQ(EventLog::events(), std::vector<std::string>{"target.CollisionEnter(stick)"});
    Seconds(0.5);
    EXPECT_NEAR(body.transform().position().x, 2.5f, 1e-4f);
    EXPECT_EQ(contact->count, 1);
}

TEST_F(RigidbodyTest, GravityBendsTheFlightAndForcesChangeTheVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 after;  // the velocity after one step, without gravity
    };
    // With a push of 10 and mass 2: the velocity change gives 10, the impulse 10 / 2 = 5, the
    // force 10 / 2 * 0.02 = 0.1 and the acceleration 10 * 0.02 = 0.2. Only the impulse and the
    // force divide by mass, and only the last two scale with the step.
    for (const Case& c : {Case{ForceMode::VelocityChange, 2, {10, 0, 0}}, Case{ForceMode::Impulse, 2, {5, 0, 0}},
                          Case{ForceMode::Force, 2, {0.1f, 0, 0}}, Case{ForceMode::Acceleration, 2, {0.2f, 0, 0}}}) {
        Rigidbody& body = Stick({0, 50, 0});
        body.SetMass(c.mass);
        body.AddForce({10, 0, 0}, c.mode);
        // A frame need not contain a fixed step, so frames run until the counter moves; the push
        // has been applied by then.
        const std::int64_t step = Time::fixedStepCount();
        while (Time::fixedStepCount() == step) Frame();
        EXPECT_NEAR(body.velocity().x, c.after.x, 1e-5f) << static_cast<int>(c.mode);
        GameObject::Destroy(&body.gameObject());
        Frame();
    }
    Rigidbody& falling = Stick({0, 50, 0}, true);
    Seconds(1);
    // One step's gain is about 0.196, more than the tolerance, so a missing or extra step would
    // fail.
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.1f);
    EXPECT_LT(falling.transform().position().y, 50 - 4.8f);
}

TEST_F(RigidbodyTest, AKinematicOrFrozenBodyStaysAndARemovedOneNoLongerMoves) {
    Rigidbody& kinematic = Stick({0, 0, 0}, true);
    kinematic.SetVelocity({5, 5, 0});
    kinematic.SetIsKinematic(true);
    Rigidbody& frozen = Stick({0, 10, 0}, true);
    frozen.SetVelocity({5, 5, 0});
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll);
    Rigidbody& removed = Stick({0, 20, 0}, true);
    removed.SetVelocity({5, 0, 0});
    Seconds(0.2);
    EXPECT_EQ(kinematic.transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(frozen.transform().position(), Vector3(0, 10, 0));
    // The object is fetched while the body still exists, since the checks after the removal may no
    // longer go through the body.
    GameObject& o = removed.gameObject();
    const Vector3 at = o.transform().position();
    EXPECT_GT(at.x, 0.9f);
    GameObject::Destroy(&removed);
    Seconds(0.2);
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_EQ(o.GetComponent<Rigidbody>(), nullptr);
}

TEST_F(RigidbodyTest, TheSweepPassesTriggersAndItsOwnPartsAndTheOverlapContactIsNotToldTwice) {
    Rigidbody& body = Stick({0, 0, 0});
    GameObject* part = GameObject::Create("part", &body.gameObject());
    part->transform().SetLocalPosition({0.2f, 0, 0});
    part->AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    GameObject& trigger = Wall("trigger", {1.5f, 0, 0}, {0.05f, 2, 2});
    trigger.GetComponent<BoxCollider>()->SetIsTrigger(true);
    // The near face is at 4 - 0.5 = 3.5. The trigger at 1.5 and the child box inside the stick's
    // length would both give an earlier contact if the sweep counted them.
    Wall("wall", {4.f, 0, 0}, {1, 2, 2});
    body.SetVelocity({20, 0, 0});
    Seconds(1);
    ASSERT_EQ(contact->count, 1);
    EXPECT_EQ(contact->seen.gameObject->name(), "wall");
    EXPECT_NEAR(contact->seen.contacts[0].point.x, 3.5f, 1e-4f);
    const auto& events = EventLog::events();
    // Counts the wall's line instead of comparing the whole log, as the trigger has a recorder
    // too. The stick goes on resting against the wall, and that overlap must not be told as a
    // second enter.
    EXPECT_EQ(std::count(events.begin(), events.end(), "wall.CollisionEnter(stick)"), 1);
}

} // namespace
