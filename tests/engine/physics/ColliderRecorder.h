/*
 * Turns engine callbacks into lines of text that a test can compare with an expected list. Each
 * handler passes its event name to one of the two Add overloads, which put the recording object's
 * name in front and append the line to testkit::EventLog. The recorders share that log, so it also
 * shows the order of events between objects.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

// Writes every pointer and contact event of its object to the test's event log, as
// "Object.Event(other)" or "Object.Event"; stays also carry the fixed step's number.
class ColliderRecorder : public engine::Behaviour {
public:
    void OnMouseDown() override { Add("Down"); }
    void OnMouseDrag() override { Add("Drag"); }
    void OnMouseUp() override { Add("Up"); }
    void OnMouseUpAsButton() override { Add("UpAsButton"); }
    void OnTriggerEnter(engine::Collider& o) override { Add("TriggerEnter", o.gameObject()); }
    void OnTriggerStay(engine::Collider& o) override { Add("TriggerStay", o.gameObject(), true); }
    void OnTriggerExit(engine::Collider& o) override { Add("TriggerExit", o.gameObject()); }
    void OnTriggerEnter2D(engine::Collider2D& o) override { Add("TriggerEnter2D", o.gameObject()); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Add("TriggerStay2D", o.gameObject(), true); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Add("TriggerExit2D", o.gameObject()); }
    // The collision must carry the collider of its own dimension. If that pointer is null the
    // event is logged as "?", so a comparison with the expected name fails. gameObject is
    // dereferenced and must be set.
    void OnCollisionEnter(const engine::Collision& c) override { Add(c.collider ? "CollisionEnter" : "?", *c.gameObject); }
    void OnCollisionExit(const engine::Collision& c) override { Add(c.collider ? "CollisionExit" : "?", *c.gameObject); }
    void OnCollisionEnter2D(const engine::Collision& c) override { Add(c.collider2D ? "CollisionEnter2D" : "?", *c.gameObject); }
    void OnCollisionExit2D(const engine::Collision& c) override { Add(c.collider2D ? "CollisionExit2D" : "?", *c.gameObject); }

private:
    void Add(const std::string& what) { testkit::EventLog::Add(name() + "." + what); }
    void Add(const std::string& what, engine::GameObject& other, bool withStep = false) {
        // A stay of Food in Mouth at fixed step 12 gives "Mouth.TriggerStay(Food)@12"; enters and
        // exits end at the bracket.
        std::string e = name() + "." + what + "(" + other.name() + ")";
        if (withStep) e += "@" + std::to_string(engine::Time::fixedStepCount());
        testkit::EventLog::Add(e);
    }
};
