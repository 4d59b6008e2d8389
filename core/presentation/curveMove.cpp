/*
 * Start records the goal and displaces the object, the delayed call opens the gate, and Update
 * then closes the gap until progress runs out.
 */
#include "core/presentation/curveMove.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void curveMove::Start() {
    thisTransform = &transform();
    // The goal must be read before the jump below, or the object would slide towards its displaced
    // position.
    targetToReach = thisTransform->position();
    if (QuickSlideOnEnable) thisTransform->Translate(quickSlideDistance);
    Invoke("Delay", move_delay_time);
}

void curveMove::Update() {
    if (!isDelay) return;
    // The blend starts from the current position, not the starting one, so the curve's shares
    // compound over the frames.
    if (guard_.Usable(curve, gameObject().name()))
        thisTransform->SetPosition(engine::Vector3::Lerp(thisTransform->position(), targetToReach, curve.Evaluate(incrementStep)));
    // Progress advances even without a usable curve, so the behaviour still ends.
    incrementStep += speed * engine::Time::deltaTime();
    if (incrementStep >= 1.f) engine::GameObject::Destroy(this);
}

const engine::MethodTable& curveMove::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<curveMove>(Behaviour::Methods()).Add("Delay", &curveMove::Delay);
    return table;
}
