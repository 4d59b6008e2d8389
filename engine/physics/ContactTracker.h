#pragma once

namespace engine {

class Collider;
class Collider2D;

// Overlaps between colliders, turned into contact events for the behaviours of both
// objects. Unlike engines with rigid-body dynamics, no rigid body is needed: every
// collider that takes part counts, moved by its transform alone, and the overlaps are
// measured after each fixed step's FixedUpdate.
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
    // Drops a collider's contacts without events (its destructor).
    static void Forget(const Collider& collider);
    static void Forget(const Collider2D& collider);
    static void Reset();
};

} // namespace engine
