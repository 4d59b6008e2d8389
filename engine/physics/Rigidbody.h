#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// How AddForce changes a body's velocity: a force over the next fixed step (force / mass
// * 0.02 s), an acceleration over it (force * 0.02 s), an impulse (force / mass) or a
// velocity change (force), the last two at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along (rotations are not simulated; their flags are kept).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// A ballistic 3D body: at each fixed step gravity (Physics::gravity) and the forces given
// change its velocity, and its object moves by the velocity. The move is swept against
// the solid 3D colliders: a ray from the object's position along the move, reaching ahead
// by the extent of the body's own colliders in that direction, so a fast body cannot pass
// a thin collider between two steps. At the first collider met the body stops there, with
// its leading edge at the contact, and both objects get OnCollisionEnter with the point
// where the sweep touched as the first of the contacts; it stays stopped until it is given
// a velocity or a force again. A kinematic body, or one frozen on every position axis,
// does not move. A body takes part while its object is shown and it is not being
// destroyed; it can be added and removed at any time.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic) { kinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // Above 0; other values are refused (logged). The default is 1.
    float mass() const { return mass_; }
    void SetMass(float mass);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c) { constraints_ = c; }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // Moves every body by one fixed step (the engine calls it after FixedUpdate).
    static void FixedStep();

private:
    bool Frozen(RigidbodyConstraints axis) const;
    void Step(float dt);

    Vector3 velocity_{};
    Vector3 pending_{};  // forces given since the last step, as a velocity change
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool resting_ = false;  // stopped at a contact
    float mass_ = 1.f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::uint64_t order_ = 0;
};

} // namespace engine
