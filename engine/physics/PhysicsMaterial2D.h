#pragma once

namespace engine {

// The surface of a 2D collider: friction (0 slides freely) and bounciness (0 stops, 1
// leaves at the speed it came). Where two colliders meet, the friction is the geometric
// mean of theirs and the bounciness the larger of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.f;
};

} // namespace engine
