#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Collider2D;

// Contacts between colliders, turned into contact events for the behaviours of both
// objects, measured after each fixed step's FixedUpdate. 3D colliders need no rigid body:
// every one that takes part counts, moved by its transform alone, and a pair touches while
// their shapes overlap. 2D pairs are as the 2D world (World2D) finds them after its step:
// a solid pair with a dynamic body while Box2D's contact touches, any other pair while
// the outlines overlap.
//
// A pair where at least one side is a trigger gets OnTriggerEnter once when the overlap
// begins, OnTriggerStay at every fixed step while it lasts (the first one included) and
// OnTriggerExit when it ends; two solid colliders get OnCollisionEnter and
// OnCollisionExit. 2D colliders touch 2D colliders only, with the 2D handlers. Each side
// receives the other side's collider. A contact also ends when either collider leaves
// (hidden, switched off, destroyed): at the next fixed step, or after LateUpdate of the
// frame in which it left, whichever comes first; a collider that disappears later in that
// frame (a delayed destroy coming due, a destroy from an end-of-frame routine or a scene
// unload) goes without an exit.
//
// Colliders of one object, or of an object and its descendants, are parts of one body and
// never touch each other; neither do layers set apart with IgnoreLayerCollision.
// Within a step: exits first, then enters, then stays, each by the creation order of the
// pair's colliders.
class ContactTracker {
public:
    static void FixedStep();
    static void EndFrame();
    // A moving body's collider `mover` swept into the solid `other` at `point` (`normal`
    // pointing from `other` toward the mover): both get OnCollisionEnter now, with that
    // point first in their contacts, unless the pair already touches; from then on the
    // pair is watched like any other (an exit once they stop overlapping).
    static void SweptInto(Collider& mover, Collider& other, const Vector3& point, const Vector3& normal);
    // Drops a collider's contacts without events (its destructor).
    static void Forget(const Collider& collider);
    static void Forget(const Collider2D& collider);
    static void Reset();
};

} // namespace engine
