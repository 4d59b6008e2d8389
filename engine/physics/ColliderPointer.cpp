/*
 * Turns the state of mouse button 0 into handler calls on scene objects. BeginFrame casts a ray
 * only on frames that need one and keeps the object it hit in a shared State, so dragging and
 * releasing work from that stored pointer. The pointer is paired with a lifetime token, and
 * pressed() drops it once the token has expired, so it has to be called before the stored pointer
 * is used. Press bypasses both the ray and the State.
 */
#include "engine/physics/ColliderPointer.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
struct State {
    GameObject* pressed = nullptr;
    std::weak_ptr<int> alive;
};
State& state() {
    static State s;
    return s;
}

void Send(GameObject& target, const char* handler, void (Behaviour::*fn)()) {
    ColliderEvents::Send(target, handler, [fn](Behaviour& b) { (b.*fn)(); });
}

// One enabled collider of either kind is enough, and triggers count as well.
bool TakesPart(const GameObject& o) {
    if (!o.activeInHierarchy() || o.destroyed()) return false;
    for (Collider* c : o.GetComponents<Collider>())
        if (c->enabled()) return true;
    for (Collider2D* c : o.GetComponents<Collider2D>())
        if (c->enabled()) return true;
    return false;
}
} // namespace

GameObject* ColliderPointer::ObjectAt(const Vector2& screenPoint) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay(screenPoint);
    // As far as the far clip plane, measured along this ray.
    const float along = Vector3::Dot(ray.direction, cam->transform().forward());
    // A slanted ray must run farther to reach the same depth: with clip planes at 1 and 101 and a
    // dot product of 0.5, the reach is 100 / 0.5 = 200. A ray nearly square to the view would
    // divide by almost zero, so it gets no limit.
    const float reach = along > 1e-6f ? (cam->farClipPlane() - cam->nearClipPlane()) / along : Physics::kInfinity;
    const int mask = cam->cullingMask() & Physics::kDefaultRaycastLayers;
    const auto hit3 = Physics::Raycast(ray, reach, mask);
    const auto hit2 = Physics2D::GetRayIntersection(ray, reach, mask);
    // At equal distances the 3D hit wins.
    if (hit3 && (!hit2 || hit3->distance <= hit2->distance)) return hit3->gameObject;
    return hit2 ? hit2->gameObject : nullptr;
}

GameObject* ColliderPointer::pressed() {
    State& s = state();
    if (s.pressed && s.alive.expired()) s.pressed = nullptr;
    return s.pressed;
}

void ColliderPointer::BeginFrame() {
    const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
    if (!down && !held && !up) return;
    State& s = state();
    const Vector2 at(Input::mousePosition());
    // The ray is cast once, before any handler runs, so a press and a release in the same frame
    // are judged against the same object.
    GameObject* under = (down || (up && pressed())) ? ObjectAt(at) : nullptr;
    const std::weak_ptr<int> underAlive = under ? under->lifetime() : std::weak_ptr<int>{};

    if (down) {
        s.pressed = under;
        s.alive = underAlive;
        if (under) Send(*under, "OnMouseDown", &Behaviour::OnMouseDown);
    } else if (held && pressed()) {
        Send(*s.pressed, "OnMouseDrag", &Behaviour::OnMouseDrag);
    }
    if (up && pressed()) {
        GameObject* target = s.pressed;
        // The press is cleared before the handlers run, so a handler that asks for pressed()
        // already sees nullptr. The token is copied first because the check below still needs it.
        const std::weak_ptr<int> alive = s.alive;
        s.pressed = nullptr;
        s.alive.reset();
        Send(*target, "OnMouseUp", &Behaviour::OnMouseUp);
        // OnMouseUp may have destroyed the object, so matching pointers are not enough and both
        // tokens must still be live.
        if (target == under && !alive.expired() && !underAlive.expired())
            Send(*target, "OnMouseUpAsButton", &Behaviour::OnMouseUpAsButton);
    }
}

bool ColliderPointer::Press(GameObject& object) {
    if (!TakesPart(object)) {
        Log::Warning("press " + object.name() + ": it has no collider to press");
        return false;
    }
    Send(object, "OnMouseDown", &Behaviour::OnMouseDown);
    Send(object, "OnMouseUp", &Behaviour::OnMouseUp);
    Send(object, "OnMouseUpAsButton", &Behaviour::OnMouseUpAsButton);
    return true;
}

std::optional<Vector2> ColliderPointer::ScreenPointOf(GameObject& object) {
    std::optional<Vector3> centre;
    if (const Collider* c = object.GetComponent<Collider>())
        centre = c->bounds().center;
    else if (const Collider2D* c2 = object.GetComponent<Collider2D>())
        centre = c2->bounds().center;
    if (!centre) {
        Log::Warning("screen point of " + object.name() + ": it has no collider");
        return std::nullopt;
    }
    const Camera* cam = Camera::main();
    if (!cam) {
        Log::Warning("screen point of " + object.name() + ": there is no main camera");
        return std::nullopt;
    }
    const Vector3 p = cam->WorldToScreenPoint(*centre);
    // The z of the projected point is its depth in front of the camera; at zero or below, x and y
    // give no usable screen position.
    if (p.z <= 0.f) {
        Log::Warning("screen point of " + object.name() + ": it is behind the main camera");
        return std::nullopt;
    }
    return Vector2(p);
}

void ColliderPointer::Reset() { state() = State{}; }

} // namespace engine
