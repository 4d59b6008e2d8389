#include <gtest/gtest.h>

#include "ColliderRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

// Walks its object along x by `speed` units a second, in Update.
class Walker : public Behaviour {
public:
    explicit Walker(float speed) : speed_(speed) {}
    void Update() override { transform().Translate({speed_ * Time::deltaTime(), 0, 0}, true); }

private:
    float speed_;
};

// Destroys its target during Update once armed: after that frame's fixed steps.
class Destroyer : public Behaviour {
public:
    GameObject* target = nullptr;
    void Update() override {
        if (target) GameObject::Destroy(target);
        target = nullptr;
    }
};

class Contacts : public testkit::EngineTest {
protected:
    template <class C = BoxCollider>
    static C& Body(const std::string& name, Vector3 at, bool trigger = false, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetPosition(at);
        o->AddComponent<ColliderRecorder>();
        auto& c = o->AddComponent<C>();
        c.SetIsTrigger(trigger);
        return c;
    }
    static std::vector<std::string> Without(const std::string& fragment) {
        std::vector<std::string> out;
        for (const auto& e : EventLog::events())
            if (e.find(fragment) == std::string::npos) out.push_back(e);
        return out;
    }
    static std::vector<int> StaySteps(const std::string& prefix) {
        std::vector<int> out;
        for (const auto& e : EventLog::events())
            if (e.rfind(prefix, 0) == 0) out.push_back(std::stoi(e.substr(e.find('@') + 1)));
        return out;
    }
};

TEST_F(Contacts, TriggerSeesAnObjectWalkThroughByItsTransform) {
    Body("Mouth", {0, 0, 0}, true);
    GameObject* food = &Body<SphereCollider>("Food", {-3, 0, 0}).gameObject();
    food->AddComponent<Walker>(3.f);  // touches from x = -1 to x = 1
    std::int64_t firstStep = 0, lastStep = 0;
    for (int i = 0; i < 90; ++i) {
        Frame();
        const float x = food->transform().position().x;
        if (x >= -1 && x <= 1) {
            if (!firstStep) firstStep = Time::fixedStepCount();
            lastStep = Time::fixedStepCount();
        }
    }
    EXPECT_EQ(Without("Stay"), (std::vector<std::string>{"Mouth.TriggerEnter(Food)", "Food.TriggerEnter(Mouth)",
                                                         "Mouth.TriggerExit(Food)", "Food.TriggerExit(Mouth)"}));
    // A stay at every fixed step from the one that saw the overlap begin to the last one inside.
    const std::vector<int> stays = StaySteps("Mouth.TriggerStay(Food)");
    ASSERT_GE(stays.size(), 30u);
    for (std::size_t i = 1; i < stays.size(); ++i) EXPECT_EQ(stays[i - 1] + 1, stays[i]);
    EXPECT_NEAR(static_cast<double>(firstStep), stays.front(), 1.0);
    EXPECT_NEAR(static_cast<double>(lastStep), stays.back(), 1.0);
    EXPECT_EQ(stays, StaySteps("Food.TriggerStay(Mouth)"));
}

TEST_F(Contacts, ContactEndsWhenEitherSideLeaves) {
    enum class Leave { HideObject, HideParent, SwitchOffCollider, DestroyObject, DestroyInUpdate, DestroyCollider, FarAway };
    for (Leave how : {Leave::HideObject, Leave::HideParent, Leave::SwitchOffCollider, Leave::DestroyObject,
                      Leave::DestroyInUpdate, Leave::DestroyCollider, Leave::FarAway}) {
        SCOPED_TRACE(static_cast<int>(how));
        engine().Reset();
        EventLog::Clear();
        GameObject* room = GameObject::Create("Room");
        Body("Zone", {0, 0, 0}, true);
        BoxCollider& ball = Body("Ball", {0.5f, 0, 0}, false, room);
        Frames(3);
        ASSERT_EQ(Without("Stay"), (std::vector<std::string>{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)"}));
        EventLog::Clear();
        switch (how) {
        case Leave::HideObject: ball.gameObject().SetActive(false); break;
        case Leave::HideParent: room->SetActive(false); break;
        case Leave::SwitchOffCollider: ball.SetEnabled(false); break;
        case Leave::DestroyObject: GameObject::Destroy(&ball.gameObject()); break;
        case Leave::DestroyInUpdate: GameObject::Create("Destroyer")->AddComponent<Destroyer>().target = &ball.gameObject(); break;
        case Leave::DestroyCollider: GameObject::Destroy(&ball); break;
        case Leave::FarAway: ball.transform().SetPosition({50, 0, 0}); break;
        }
        Frame();  // one frame is enough, whether or not it holds a fixed step
        std::vector<std::string> expected{"Zone.TriggerExit(Ball)"};
        // Hidden objects and objects being destroyed hear nothing; the others hear their exit too.
        if (how != Leave::HideObject && how != Leave::HideParent && how != Leave::DestroyObject &&
            how != Leave::DestroyInUpdate)
            expected.push_back("Ball.TriggerExit(Zone)");
        EXPECT_EQ(expected, Without("Stay"));
        Frames(3);
        EXPECT_EQ(expected, Without("Stay"));
        // (Destroyed during Update, the ball was still there for that frame's fixed step.)
        if (how != Leave::DestroyInUpdate) {
            EXPECT_TRUE(StaySteps("Zone.TriggerStay").empty());
        }
    }
}

TEST_F(Contacts, SolidCollidersReportContactsWithoutStays) {
    Body("Floor", {0, -1, 0});
    BoxCollider& crate = Body("Crate", {0, -0.2f, 0});
    Frames(5);
    crate.transform().SetPosition({0, 5, 0});
    Frames(5);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"Floor.CollisionEnter(Crate)", "Crate.CollisionEnter(Floor)",
                                                            "Floor.CollisionExit(Crate)", "Crate.CollisionExit(Floor)"}));
    // Turning one into a trigger while they touch swaps the kind of contact.
    EventLog::Clear();
    crate.transform().SetPosition({0, -0.2f, 0});
    Frames(3);
    crate.SetIsTrigger(true);
    Frames(3);
    EXPECT_EQ(Without("Stay"), (std::vector<std::string>{"Floor.CollisionEnter(Crate)", "Crate.CollisionEnter(Floor)",
                                                         "Floor.CollisionExit(Crate)", "Crate.CollisionExit(Floor)",
                                                         "Floor.TriggerEnter(Crate)", "Crate.TriggerEnter(Floor)"}));
}

TEST_F(Contacts, FlatCollidersUseTheFlatHandlers) {
    Body<CircleCollider2D>("Coin", {0, 0, 0}, true);
    BoxCollider2D& bird = Body<BoxCollider2D>("Bird", {0.9f, 0, 5});  // z does not matter in 2D
    Body<BoxCollider2D>("Pipe", {1.7f, 0, 0});
    Body("Solid3D", {0, 0, 0});  // 3D colliders never touch 2D ones
    Frames(3);
    bird.transform().SetPosition({-10, 0, 0});
    Frames(3);
    EXPECT_EQ(Without("Stay"),
              (std::vector<std::string>{"Coin.TriggerEnter2D(Bird)", "Bird.TriggerEnter2D(Coin)", "Bird.CollisionEnter2D(Pipe)",
                                        "Pipe.CollisionEnter2D(Bird)", "Coin.TriggerExit2D(Bird)", "Bird.TriggerExit2D(Coin)",
                                        "Bird.CollisionExit2D(Pipe)", "Pipe.CollisionExit2D(Bird)"}));
    EXPECT_FALSE(StaySteps("Coin.TriggerStay2D(Bird)").empty());
}

TEST_F(Contacts, PartsOfOneBodyAndIgnoredLayersNeverTouch) {
    BoxCollider& pet = Body("Pet", {0, 0, 0});
    Body("Head", {0, 0.5f, 0}, true, &pet.gameObject());
    GameObject* arm = GameObject::Create("Arm", &pet.gameObject());
    Body("Hand", {0.2f, 0, 0}, true, arm);
    pet.gameObject().AddComponent<SphereCollider>().SetIsTrigger(true);  // a second collider on the pet itself
    BoxCollider& ghost = Body("Ghost", {0, 0, 0}, true);
    ghost.gameObject().SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    Frames(5);
    // Head and Hand are on separate branches of the pet: they do touch each other.
    EXPECT_EQ(Without("Stay"), (std::vector<std::string>{"Head.TriggerEnter(Hand)", "Hand.TriggerEnter(Head)"}));
    Physics::IgnoreLayerCollision(0, 9, false);
    EventLog::Clear();
    Frames(3);
    // Ghost meets each of the pet's colliders; the pet hears it once per collider.
    EXPECT_EQ(Without("Stay"), (std::vector<std::string>{"Pet.TriggerEnter(Ghost)", "Ghost.TriggerEnter(Pet)",
                                                         "Head.TriggerEnter(Ghost)", "Ghost.TriggerEnter(Head)",
                                                         "Hand.TriggerEnter(Ghost)", "Ghost.TriggerEnter(Hand)",
                                                         "Pet.TriggerEnter(Ghost)", "Ghost.TriggerEnter(Pet)"}));
}

TEST_F(Contacts, EventsGoOutInTheCollidersCreationOrder) {
    Body("C", {0, 0, 0}, true);
    Body("A", {0, 0, 0}, true);
    Body("B", {0, 0, 0}, true);
    Frames(3);
    EXPECT_EQ(Without("Stay"), (std::vector<std::string>{"C.TriggerEnter(A)", "A.TriggerEnter(C)", "C.TriggerEnter(B)",
                                                         "B.TriggerEnter(C)", "A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
}

} // namespace

namespace {

// Every pair of a crowd spread along a track is found as the shapes themselves say,
// touching pairs included, though far-apart pairs are never compared.
TEST_F(Contacts, ACrowdOfCollidersTouchesExactlyWhereTheirShapesDo) {
    std::vector<Collider*> crowd;
    for (int i = 0; i < 150; ++i) {
        const float z = static_cast<float>(i) * 0.999f;  // balls of radius 0.5 just under a unit apart: neighbours touch
        crowd.push_back(&Body<SphereCollider>("Ball" + std::to_string(i), {0, static_cast<float>(i % 2) * 1e-3f, z}, true));
    }
    for (int i = 0; i < 20; ++i) {
        BoxCollider& box = Body("Box" + std::to_string(i), {0.4f, 0, static_cast<float>(i) * 7.5f + 0.2f});
        box.transform().SetEulerAngles({0, 45, 0});
        crowd.push_back(&box);
    }
    Frames(2);
    std::size_t expected = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i)
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            expected += crowd[i]->WorldShape().Overlaps(crowd[j]->WorldShape()) && (crowd[i]->isTrigger() || crowd[j]->isTrigger());
    std::size_t enters = 0;
    for (const auto& e : EventLog::events()) enters += e.find(".TriggerEnter(") != std::string::npos;
    EXPECT_GT(expected, 150u);
    EXPECT_EQ(enters, 2 * expected);  // each side hears of it
}

} // namespace
