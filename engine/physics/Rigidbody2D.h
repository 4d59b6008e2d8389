#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class b2Body;

namespace engine {

// How a body moves: under forces and gravity and pushed by contacts (Dynamic), only by
// its velocity (Kinematic), or not at all (Static).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: acts over the next fixed step (a change of velocity of force / mass * 0.02 s).
// Impulse: changes the velocity at once by impulse / mass.
enum class ForceMode2D { Force, Impulse };

// A body of the 2D world (World2D): its object's transform follows the body after each
// fixed step, and the colliders at and below its object move with it. Writing the
// transform (game code, a tween) puts the body there, keeping its velocity. A body takes
// part while its object is shown.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    // The copy has the same settings and starts at rest.
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Multiplies Physics2D's gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Above 0; other values are refused (logged). The default is 1.
    float mass() const { return mass_; }
    void SetMass(float mass);

    // World units per second. Always zero for a static body.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    // Dynamic bodies only; the others ignore forces.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class World2D;
    b2Body* Body() const;
    // Box2D's mass from the shapes, scaled to `mass`.
    void ApplyMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.f;
    float mass_ = 1.f;
    // World2D's part.
    mutable b2Body* body_ = nullptr;
    std::uint64_t syncedStamp_ = 0;  // the transform's stamp the body was last in step with
    bool massStale_ = true;
    float stepFrom_[3] = {0, 0, 0};  // x, y and angle before the step
    bool wroteBack_ = false;
};

} // namespace engine
