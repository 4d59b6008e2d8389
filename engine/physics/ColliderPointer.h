#pragma once
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Pointer events on colliders, seen through the main camera with the primary pointer
// (the first touch or the left mouse button). Each frame, right after the input is read:
//   - pointer down: OnMouseDown to the behaviours of the object whose collider is under the
//     pointer (the nearest along the camera's ray, 3D and 2D alike; a 2D collider lies in
//     the plane of its object's z), which becomes the pressed object;
//   - each later frame while it is held: OnMouseDrag to the pressed object, wherever the
//     pointer is;
//   - release: OnMouseUp to the pressed object wherever the release happens, then
//     OnMouseUpAsButton if the pointer is still over it.
// Only colliders on layers the camera sees (its culling mask) are found, never those on
// Physics::kIgnoreRaycastLayer; triggers too, unless Physics (or Physics2D) queries are set
// to skip them.
class ColliderPointer {
public:
    // Hooked at the start of the frame, after the input.
    static void BeginFrame();

    // The object whose collider is under a screen point, or nullptr.
    static GameObject* ObjectAt(const Vector2& screenPoint);
    // The object the pointer went down on and that has not been released yet.
    static GameObject* pressed();

    // A tap on the object without the pointer: OnMouseDown, OnMouseUp and
    // OnMouseUpAsButton at once. False (logged) when it has no collider that takes part.
    static bool Press(GameObject& object);
    // Where the centre of the object's collider shows on the screen through the main
    // camera; nullopt (logged) without a collider or a main camera, or behind the camera.
    static std::optional<Vector2> ScreenPointOf(GameObject& object);

    static void Reset();
};

} // namespace engine
