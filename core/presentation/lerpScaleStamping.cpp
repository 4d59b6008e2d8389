/*
 * Start enlarges the object and Update pulls it back with a growing blend factor.
 */
#include "core/presentation/lerpScaleStamping.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void lerpScaleStamping::Start() {
    thisTransform = &transform();
    // Saved before enlarging, because Update needs the true size as its goal.
    originalScale = thisTransform->localScale();
    thisTransform->SetLocalScale(originalScale * ScaleRation);
}

void lerpScaleStamping::Update() {
    // Blends from the current scale, so the steps compound; at scaleSpeed 3 the factor reaches 1
    // after about a third of a second.
    thisTransform->SetLocalScale(engine::Vector3::Lerp(thisTransform->localScale(), originalScale, increment));
    increment += scaleSpeed * engine::Time::deltaTime();
}
