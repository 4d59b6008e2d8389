/*
 * Puts a component in front of a Box2D body that World2D keeps. Settings live in the component and
 * are passed on when a body exists, so they can be changed before that; velocity and forces go
 * straight to the body obtained through World2D. Constructors and the destructor register and
 * unregister the component there.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/physics/World2D.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { World2D::Add(*this); }

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), type_(o.type_), gravityScale_(o.gravityScale_), mass_(o.mass_) {
    World2D::Add(*this);
}

Rigidbody2D::~Rigidbody2D() { World2D::Remove(*this); }

b2Body* Rigidbody2D::Body() const { return World2D::BodyOf(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!body_) return;
    switch (type) {
    case RigidbodyType2D::Dynamic: body_->SetType(b2_dynamicBody); break;
    case RigidbodyType2D::Kinematic: body_->SetType(b2_kinematicBody); break;
    case RigidbodyType2D::Static: body_->SetType(b2_staticBody); break;
    }
    // Box2D recomputes the mass from the shapes when the type changes, so the chosen mass has to
    // be put back.
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.f)) {
        Log::Warning("Rigidbody2D of " + name() + ": mass " + FloatToText(mass) + " is not usable; the mass stays " +
                     FloatToText(mass_));
        return;
    }
    mass_ = mass;
    if (body_) ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    massStale_ = false;
    // Only dynamic bodies have a mass in Box2D.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D's mass from the shapes, scaled to the mass given.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Rotational inertia scales with mass: shapes giving mass 4 and inertia 2 become inertia 1 for
    // a mass of 2. Without shape mass it is 0, avoiding a division by zero.
    md.I = md.mass > 0 ? md.I * mass_ / md.mass : 0.f;
    md.mass = mass_;
    body_->SetMassData(&md);
}

Vector2 Rigidbody2D::velocity() const {
    const b2Vec2 v = Body()->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) { Body()->SetLinearVelocity({velocity.x, velocity.y}); }

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    b2Body* body = Body();
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body->ApplyForceToCenter({force.x, force.y}, true);
}

} // namespace engine
