/*
 * Sets the body's velocity once, at start; without a `Rigidbody2D` it only logs.
 */
#include "pet/AlwaysFace.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

void AlwaysFace::Start() {
    engine::Log::Info("OVDEEEEEEEE");
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.f, kLaunchSpeed});
}
