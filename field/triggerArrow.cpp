/*
 * A contact plays the flick only while the shared noZvuk flag is down and the other object bears a
 * segment's name.
 */
#include "field/triggerArrow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "field/Rulet.h"

void triggerArrow::OnEnable() { noZvuk = true; }

void triggerArrow::OnTriggerEnter(engine::Collider& other) {
    if (noZvuk || !Rulet::SegmentNumber(other.gameObject().name())) return;
    if (strelicaAnimator) strelicaAnimator->Play(kStrelicaAnim);
}
