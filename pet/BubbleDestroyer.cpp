/*
 * Compares the entering object's tag with two tags; anything else, the soap included, passes
 * through untouched.
 */
#include "pet/BubbleDestroyer.h"

#include "engine/physics/Collider.h"
#include "pet/BathNames.h"

void BubbleDestroyer::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag(BathNames::kTagFoam) || o.CompareTag(BathNames::kTagDrop)) engine::GameObject::Destroy(&o);
}
