/*
 * Keeps the tweens in one shared list and moves them forward on each Advance. Starting a tween
 * appends an Entry and returns a Handle that holds only its id, so the setters look the entry up
 * again and do nothing once it is done. Advance calls step, which turns clock time into eased
 * progress, and apply writes that to the transform or hands it to the value callback. Ending or
 * cancelling only sets `done`; such entries are erased at the end of Advance, so callbacks may
 * start or cancel tweens while the list is being walked.
 */
#include "engine/util/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

enum class What { Scale, Position, LocalPosition, Number, PunchScale, PunchPosition };

// Swings of a punch, back and forth, before it has died down.
constexpr float kPunchSwings = 10.f;

// The share of a punch's amount at eased progress p: swinging, shrinking to 0 at the end.
float PunchAt(float p) { return std::sin(p * Mathf::PI * kPunchSwings) * (1.f - p); }

// For a punch, `to` is the amount and `from` plays no part; for a number only the x components
// count.
struct Entry {
    Tween::Id id = 0;
    What what = What::Scale;
    GameObject* target = nullptr;
    std::weak_ptr<int> alive;
    Vector3 from{}, to{};
    Vector3 applied{};  // a punch's offset applied so far
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    int roundTrips = -1;
    bool ignoreTimeScale = false;
    // Both clocks are noted at the start, so SetIgnoreTimeScale can pick either one later.
    double startScaled = 0, startUnscaled = 0;
    // Set on the first step after the delay; from then on `from` is fixed and SetDelay has no
    // effect.
    bool begun = false;
    bool done = false;
};

struct State {
    // Held by pointer so that an Entry keeps its address: a callback that starts a tween can
    // regrow the vector while Advance and step are still using the current entry.
    std::vector<std::unique_ptr<Entry>> entries;
    Tween::Id nextId = 1;
};

State& state() {
    static State s;
    return s;
}

// Ids start at 1, so a default Handle, with id 0, finds nothing.
Entry* find(Tween::Id id) {
    for (auto& e : state().entries)
        if (e->id == id && !e->done) return e.get();
    return nullptr;
}

// The order matters: `target` is a raw pointer and may be followed only while `alive` has not
// expired.
bool targetGone(const Entry& e) { return e.alive.expired() || e.target->destroyed(); }

Vector3 current(const Entry& e) {
    switch (e.what) {
    case What::Scale: return e.target->transform().localScale();
    case What::Position: return e.target->transform().position();
    case What::LocalPosition: return e.target->transform().localPosition();
    case What::Number:
    case What::PunchScale:
    case What::PunchPosition: break;
    }
    return e.from;
}

// Puts the tween at eased progress p (0 = start, 1 = target).
void apply(Entry& e, float p) {
    if (e.what == What::PunchScale || e.what == What::PunchPosition) {
        // At p = 0.05 the sine is at its first peak and the offset is 0.95 of the amount. At the
        // end it is 0, so the last delta takes away whatever is still applied.
        const Vector3 offset = e.to * (p >= 1.f ? 0.f : PunchAt(p));
        // Adding only the change since the last step keeps movement made by other code. With 0.3
        // applied and a new offset of 0.1, the delta is -0.2.
        const Vector3 delta = offset - e.applied;
        e.applied = offset;
        Transform& t = e.target->transform();
        if (e.what == What::PunchScale)
            t.SetLocalScale(t.localScale() + delta);
        else
            t.SetPosition(t.position() + delta);
        return;
    }
    const Vector3 v = Vector3::LerpUnclamped(e.from, e.to, p);
    switch (e.what) {
    case What::Scale: e.target->transform().SetLocalScale(v); break;
    case What::Position: e.target->transform().SetPosition(v); break;
    case What::LocalPosition: e.target->transform().SetLocalPosition(v); break;
    case What::Number:
        if (e.onUpdate) e.onUpdate(v.x);
        break;
    case What::PunchScale:
    case What::PunchPosition: break;
    }
}

// Works out where the tween is now; true when it has ended.
bool step(Entry& e) {
    const double now = e.ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    const double elapsed = now - (e.ignoreTimeScale ? e.startUnscaled : e.startScaled) - e.delay;
    // During the delay nothing is applied and onUpdate is not called; the tolerance keeps rounding
    // from costing an extra frame.
    if (elapsed < -Time::kEpsilon) return false;
    if (!e.begun) {
        e.begun = true;
        // Read again here because the object may have moved since start() recorded it.
        if (e.what != What::Number) e.from = current(e);
    }
    const double length = e.seconds;
    // Handled first because the divisions below need a positive length.
    if (length <= 0) {
        apply(e, 1.f);
        return true;
    }
    // Punches run once even when ping-pong is set.
    if (!e.pingPong || e.what == What::PunchScale || e.what == What::PunchPosition) {
        if (elapsed >= length - Time::kEpsilon) {
            apply(e, 1.f);
            return true;
        }
        apply(e, Easing::Apply(e.ease, static_cast<float>(elapsed / length)));
        return false;
    }
    // With a length of 0.5 and 3 round trips this ends at 3 seconds, back at the start; a count of
    // 0 ends on the first step after the delay.
    if (e.roundTrips >= 0 && elapsed >= 2.0 * length * e.roundTrips - Time::kEpsilon) {
        apply(e, 0.f);
        return true;
    }
    // A leg is one trip in one direction. With length 2 and 3.5 elapsed, legs is 1.75, leg 1 and
    // phase 0.75, so it is going back and progress is 0.25. The clamp matters when elapsed is a
    // hair below 0: floor would give -1 and a phase near 1, a jump to the target.
    const double legs = std::max(0.0, elapsed / length);
    const double leg = std::floor(legs);
    const double phase = legs - leg;
    const bool goingBack = static_cast<long long>(leg) % 2 == 1;
    apply(e, Easing::Apply(e.ease, static_cast<float>(goingBack ? 1.0 - phase : phase)));
    return false;
}

Tween::Handle start(GameObject& target, What what, const Vector3& from, const Vector3& to, float seconds, Ease ease,
                    std::function<void(float)> onUpdate = {}) {
    auto e = std::make_unique<Entry>();
    e->id = state().nextId++;
    e->what = what;
    e->target = &target;
    e->alive = target.lifetime();
    e->from = from;
    e->to = to;
    e->seconds = seconds;
    e->ease = ease;
    e->onUpdate = std::move(onUpdate);
    e->startScaled = Time::timeAsDouble();
    e->startUnscaled = Time::unscaledTimeAsDouble();
    // Copied before the move below leaves `e` empty.
    const Tween::Id id = e->id;
    state().entries.push_back(std::move(e));
    return Tween::Handle(id);
}

} // namespace

Tween::Handle& Tween::Handle::SetEase(Ease ease) {
    // Also accepted mid-run: the next step applies the new curve to the same elapsed time, so the
    // value can jump.
    if (Entry* e = find(id_)) e->ease = ease;
    return *this;
}

Tween::Handle& Tween::Handle::SetDelay(float seconds) {
    if (Entry* e = find(id_); e && !e->begun) e->delay = std::max(0.f, seconds);
    return *this;
}

Tween::Handle& Tween::Handle::SetLoopPingPong(int roundTrips) {
    if (Entry* e = find(id_)) {
        e->pingPong = true;
        e->roundTrips = roundTrips;
    }
    return *this;
}

Tween::Handle& Tween::Handle::SetIgnoreTimeScale(bool ignore) {
    if (Entry* e = find(id_)) e->ignoreTimeScale = ignore;
    return *this;
}

Tween::Handle& Tween::Handle::OnComplete(std::function<void()> done) {
    if (Entry* e = find(id_)) e->onComplete = std::move(done);
    return *this;
}

bool Tween::Handle::running() const { return Tween::IsRunning(id_); }
void Tween::Handle::Cancel() { Tween::Cancel(id_); }

Tween::Handle Tween::ScaleTo(GameObject& target, const Vector3& to, float seconds, Ease ease) {
    return start(target, What::Scale, target.transform().localScale(), to, seconds, ease);
}

Tween::Handle Tween::MoveTo(GameObject& target, const Vector3& to, float seconds, Ease ease) {
    return start(target, What::Position, target.transform().position(), to, seconds, ease);
}

Tween::Handle Tween::MoveLocalTo(GameObject& target, const Vector3& to, float seconds, Ease ease) {
    return start(target, What::LocalPosition, target.transform().localPosition(), to, seconds, ease);
}

Tween::Handle Tween::PunchScale(GameObject& target, const Vector3& amount, float seconds, Ease ease) {
    return start(target, What::PunchScale, {}, amount, seconds, ease);
}

Tween::Handle Tween::PunchPosition(GameObject& target, const Vector3& amount, float seconds, Ease ease) {
    return start(target, What::PunchPosition, {}, amount, seconds, ease);
}

Tween::Handle Tween::Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> onUpdate,
                           Ease ease) {
    // The number travels in x so that it shares the vector interpolation; apply passes v.x to
    // onUpdate.
    return start(owner, What::Number, {from, 0, 0}, {to, 0, 0}, seconds, ease, std::move(onUpdate));
}

void Tween::Cancel(Id id) {
    if (Entry* e = find(id)) e->done = true;
}

void Tween::Cancel(GameObject& target) {
    for (auto& e : state().entries)
        if (e->target == &target) e->done = true;
}

bool Tween::IsRunning(Id id) {
    const Entry* e = find(id);
    // An entry whose object is gone stays in the list until the next Advance, so `done` alone is
    // not enough.
    return e && !targetGone(*e);
}

bool Tween::IsTweening(const GameObject& target) {
    return std::any_of(state().entries.begin(), state().entries.end(), [&](const std::unique_ptr<Entry>& e) {
        return !e->done && e->target == &target && !targetGone(*e);
    });
}

int Tween::Count() {
    return static_cast<int>(std::count_if(state().entries.begin(), state().entries.end(),
                                          [](const std::unique_ptr<Entry>& e) { return !e->done && !targetGone(*e); }));
}

void Tween::Advance() {
    auto& entries = state().entries;
    // Completions may start or cancel tweens; new ones are appended and looked at too.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry* e = entries[i].get();
        if (e->done) continue;
        if (targetGone(*e)) {
            e->done = true;
            continue;
        }
        // A callback that throws ends its own tween only.
        try {
            if (!step(*e)) continue;
            // Set before the completion runs, so inside it the tween no longer counts as running
            // and its Handle changes nothing.
            e->done = true;
            // An unset onComplete tests false and is skipped.
            if (std::function<void()> done = std::move(e->onComplete)) done();
        } catch (const std::exception& ex) {
            // An exception from onUpdate arrives with `done` still false; without this the tween
            // would run again next frame.
            e->done = true;
            Log::Error(std::string("tween failed: ") + ex.what());
        }
    }
    // Erasing waits until the loop is over, since it shifts the indices the loop relies on.
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->done; });
}

void Tween::Reset() { state().entries.clear(); }

} // namespace engine
