#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/math/Vector2.h"
#include "engine/time/Routine.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vector2 position{};       // screen pixels
    Vector2 delta{};          // movement since the previous event
    Vector2 pressPosition{};  // where the press began
    GameObject* pressed = nullptr;
    // Set by the default (empty) pointer handlers below, so the UI event system can tell
    // which behaviours handle an event and pass it on to a parent when none on an object does.
    mutable bool unhandled = false;
};

struct Collision;  // a contact between two colliders (the physics layer fills it)
class Collider;
class Collider2D;

// Handle of a started routine; 0 is no routine.
using RoutineId = std::uint64_t;

// A component with game behaviour. The engine calls its handlers at fixed moments;
// engine/core/ExecutionOrder.h lists them and their order.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}
    ~Behaviour() override;

    // The behaviour's own switch. A disabled behaviour gets no updates and no events, but
    // still receives by-name messages and keeps its routines and invokes.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled, and its object is shown.
    bool isActiveAndEnabled() const;

    // The operations reached by name (messages, buttons, invokes, routines by name).
    virtual const MethodTable& Methods() const { return MethodTable::Empty(); }

    // Routines. A routine runs at once up to its first wait. They end when their object is
    // hidden or destroyed, with StopCoroutine/StopAllCoroutines, or when they return.
    RoutineId StartCoroutine(Routine routine);
    RoutineId StartCoroutine(const std::string& name, const MethodArg& arg = {});
    void StopCoroutine(RoutineId id);
    // Stops every running routine of that name on this behaviour.
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();
    bool IsRunning(RoutineId id) const;
    int RunningCount(const std::string& name) const;

    // Calls a method of this behaviour by name after `delay` seconds of game time.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Shorthands.
    int SendMessage(const std::string& method, const MethodArg& arg = {}) { return gameObject().SendMessage(method, arg); }

    // Lifecycle handlers.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // The immediate-mode interface's pass (engine/ui/GUI.h), once a frame.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Called on the copy made by Instantiate once the whole copy exists (before its Awake);
    // `map` turns pointers into the template into pointers into the copy.
    virtual void OnInstantiated(const CloneMap& /*map*/) {}

    // Pointer events on UI elements (the topmost element under the pointer).
    virtual void OnPointerDown(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerUp(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerClick(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerEnter(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnPointerExit(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnBeginDrag(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnDrag(const PointerEvent& e) { e.unhandled = true; }
    virtual void OnEndDrag(const PointerEvent& e) { e.unhandled = true; }
    // Pointer events on colliders under the pointer, seen through the main camera.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    // Contacts of this object's colliders.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnCollisionEnter2D(const Collision&) {}
    virtual void OnCollisionExit2D(const Collision&) {}

    // Engine bookkeeping (read by the frame loop and by tests).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    std::uint64_t creationOrder() const { return order_; }

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    std::uint64_t order_ = 0;
    std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the engine's list
};

} // namespace engine
