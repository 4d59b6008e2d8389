/*
 * Turns off the sphere collider of an entering object tagged as foam, and ignores other objects.
 */
#include "pet/DestroySoap.h"

#include "engine/physics/SphereCollider.h"
#include "pet/BathNames.h"

void DestroySoap::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(BathNames::kTagFoam)) return;
    if (auto* sphere = other.gameObject().GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
}
