/*
 * Passes a behaviour's switch, routines and timed calls on to the engine, which keeps the lists.
 * Starting a routine needs a shown object but not an enabled behaviour; a refused start logs a
 * warning and returns 0. The destructor takes the behaviour out of the engine's bookkeeping.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Behaviour::~Behaviour() { Engine::Get().ForgetBehaviour(*this); }

void Behaviour::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Engine& engine = Engine::Get();
    // Before waking, or on a hidden object, only the flag changes. awoken_ is tested first because
    // an unattached behaviour has no object for gameObject() to return.
    if (!awoken_ || destroyed() || !gameObject().activeInHierarchy()) return;
    // enabledCalled_ pairs the handlers: OnDisable is not sent when OnEnable has not run.
    if (e)
        engine.EnableBehaviour(*this);
    else if (enabledCalled_)
        engine.DisableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy() && !destroyed(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: " + name() + " is not shown");
        return 0;
    }
    return Engine::Get().routines().Start(this, {}, std::move(routine));
}

RoutineId Behaviour::StartCoroutine(const std::string& name, const MethodArg& arg) {
    const MethodTable::Entry* e = Methods().Find(name);
    if (!e || e->kind != MethodTable::Kind::Routine) {
        Log::Warning("routine not started: " + this->name() + " has no routine " + name);
        return 0;
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("routine " + name + " not started: " + this->name() + " is not shown");
        return 0;
    }
    Routine r;
    Guard(*this, name.c_str(), [&] { r = e->start(*this, arg); });
    return Engine::Get().routines().Start(this, name, std::move(r));
}

// Stop gets only the id, not this behaviour, so the owner plays no part here; the by-name forms
// pass it along.
void Behaviour::StopCoroutine(RoutineId id) { Engine::Get().routines().Stop(id); }
void Behaviour::StopCoroutine(const std::string& name) { Engine::Get().routines().StopByName(this, name); }
void Behaviour::StopAllCoroutines() { Engine::Get().routines().StopAll(this); }
bool Behaviour::IsRunning(RoutineId id) const { return Engine::Get().routines().IsRunning(id); }
int Behaviour::RunningCount(const std::string& name) const { return Engine::Get().routines().CountByName(this, name); }

void Behaviour::Invoke(const std::string& name, float delay) { Engine::Get().invokes().Add(this, name, delay, -1); }
void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    // A negative rate becomes 0, because Invoke passes -1 in the same place for a call that does
    // not repeat.
    Engine::Get().invokes().Add(this, name, delay, rate < 0 ? 0 : rate);
}
void Behaviour::CancelInvoke(const std::string& name) { Engine::Get().invokes().Cancel(this, name); }
void Behaviour::CancelInvoke() { Engine::Get().invokes().CancelAll(this); }
bool Behaviour::IsInvoking(const std::string& name) const { return Engine::Get().invokes().IsInvoking(this, name); }
bool Behaviour::IsInvoking() const { return Engine::Get().invokes().IsInvoking(this); }

} // namespace engine
