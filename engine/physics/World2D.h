#pragma once
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D rigid-body world, on Box2D. Every 2D collider has a shape in it: on the body of
// the nearest Rigidbody2D at or above its object, or else on a static body of its own that
// follows the collider's transform.
//
// Once each fixed step, after FixedUpdate (so never while timeScale is 0):
//   1. The world takes what game code changed: transforms written since the last step put
//      their bodies there (velocities kept); a collider whose outline in its body changed
//      (size, offset, scale, ...) gets a new shape; body types, gravity scales and masses.
//   2. It steps 0.02 s under Physics2D::gravity, and the poses of the moving bodies are
//      written back to their transforms (x, y and the turn about z; z stays).
//   3. It works out which collider pairs touch, for ContactTracker: a solid pair with a
//      dynamic body touches while Box2D's contact between them touches; any other pair
//      (a trigger on either side, or no dynamic body) while their outlines overlap, as
//      Shape2D measures them. Colliders of one object or of an object and its descendants,
//      and layers set apart with Physics2D::IgnoreLayerCollision, neither touch nor push
//      each other.
// The same scene and inputs give the same poses, step by step.
//
// Box2D holds convex outlines of up to eight corners: a polygon collider with more is a
// box around its corners for the bodies it pushes, and a concave one its convex hull (its
// trigger contacts and queries keep the exact outline). An outline with no area pushes
// nothing.
class World2D {
public:
    // A touching pair; `a` was made first.
    struct Touch {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
    };

    // Called by the colliders and bodies themselves.
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void Add(Rigidbody2D& body);
    static void Remove(Rigidbody2D& body);
    // The Box2D body of a rigidbody, made where its transform is when first asked for.
    static b2Body* BodyOf(const Rigidbody2D& body);

    // The fixed step above (the engine runs it after each FixedUpdate).
    static void FixedStep();
    // The pairs touching after the last step, by the creation order of `a` then `b`.
    static const std::vector<Touch>& Touching();
    // Whether the collider takes part now: switched on, its object shown, neither being
    // destroyed.
    static bool TakesPart(const Collider2D& collider);

    // The Box2D world (for comparisons in benchmarks and tests).
    static b2World& world();
    // An empty world (engine reset).
    static void Reset();

private:
    // The parts of the step, in order.
    static void TakeBodies();
    static void TakeColliders();
    static void WriteBack();
    static void FindOverlaps();
    static void CollectTouching();
};

} // namespace engine
