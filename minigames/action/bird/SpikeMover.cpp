/*
 * Drives a spike through flags: Tell() sets Expand or Retract from outside, and the spike's own
 * Update acts on them when it next runs. While expanding, the position is computed from the start
 * point and the elapsed time, not added up frame by frame.
 */
#include "minigames/action/bird/SpikeMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void SpikeMover::Start() {
    startPosition = transform().position();
    time = engine::Time::timeSinceLevelLoad();
}

void SpikeMover::Update() {
    const float now = engine::Time::timeSinceLevelLoad();
    if (Expand) {
        // Start point and time are taken once per slide, so later frames do not shift the origin.
        if (!work) {
            work = true;
            startPosition = transform().position();
            time = now;
        }
        // With MoveRange 2 and MoveSpeed 0.5 the offset reaches its full 2 after about 3.14 s.
        const float offset = direction_ * MoveRange * std::sin((now - time) * MoveSpeed);
        transform().SetPosition(startPosition + MoveVector * offset);
    }
    const float stop = std::sin(now - time) * (scaledStop_ ? MoveSpeed : 1.f);
    if (stop > stopAbove_) {
        Expand = false;
        work = false;
    }
    // Tested last, so a retraction overrides an expansion in the same frame.
    if (Retract) {
        if (retractClearsExpand_) Expand = false;
        Retract = false;
        work = false;
        transform().SetPosition(startPosition);
    }
}

void SpikeMover::Tell(const engine::ObjectRef& spike, bool expand) {
    engine::GameObject* o = spike.get();
    if (!o) return;
    if (auto* mover = o->GetComponent<SpikeMover>()) (expand ? mover->Expand : mover->Retract) = true;
}

void SpikeMover::RetractAll(const Wall& wall) {
    for (const engine::ObjectRef& spike : wall) Tell(spike, false);
}
