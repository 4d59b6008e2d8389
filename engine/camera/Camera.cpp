/*
 * Keeps a camera's view settings in range and converts points between world, viewport and screen
 * space. A setter that refuses a value logs it and keeps the old one. HalfView turns the settings
 * into the size of the view, and both directions of the world conversion rest on it, so they
 * agree. Screen conversions only add pixel scaling to the viewport ones, and rays start from a
 * viewport point placed on the near plane.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/platform/Application.h"

namespace engine {

// AllSceneObjects lists objects in tree order, so creation order is compared camera by camera. One
// pass keeps two candidates; the earliest of all cameras counts only when no tagged one was found.
Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    auto earlier = [](Camera* a, Camera* best) { return !best || a->creationOrder() < best->creationOrder(); };
    for (GameObject* o : AllSceneObjects(false)) {
        if (o->destroyed()) continue;
        for (Camera* c : o->GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            if (earlier(c, first)) first = c;
            if (o->CompareTag(kMainCameraTag) && earlier(c, tagged)) tagged = c;
        }
    }
    return tagged ? tagged : first;
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0.f && degrees < 180.f)) {
        Log::Warning("Camera " + name() + ": field of view " + FloatToText(degrees) + " is not between 0 and 180; it stays " +
                     FloatToText(fieldOfView_));
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0.f && std::isfinite(size))) {
        Log::Warning("Camera " + name() + ": orthographic size " + FloatToText(size) + " is not above 0; it stays " +
                     FloatToText(orthographicSize_));
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    // Cast before dividing: 1920 by 1080 pixels gives 1.78, where integers would give 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float aspect) {
    if (!(aspect > 0.f && std::isfinite(aspect))) {
        Log::Warning("Camera " + name() + ": aspect " + FloatToText(aspect) + " is not above 0; it stays " +
                     FloatToText(this->aspect()));
        return;
    }
    aspect_ = aspect;
}

void Camera::SetNearClipPlane(float distance) {
    if (!(std::isfinite(distance) && distance < far_)) {
        Log::Warning("Camera " + name() + ": near plane " + FloatToText(distance) + " is not in front of the far plane " +
                     FloatToText(far_) + "; it stays " + FloatToText(near_));
        return;
    }
    near_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
    // Each plane is checked against the other's present value, so order matters when both move: to
    // go from 0.3 and 1000 to 2000 and 3000, the far plane must be set first.
    if (!(distance > near_)) {
        Log::Warning("Camera " + name() + ": far plane " + FloatToText(distance) + " is not behind the near plane " +
                     FloatToText(near_) + "; it stays " + FloatToText(far_));
        return;
    }
    far_ = distance;
}

// A screen of no pixels (not set up yet) counts as one pixel, so nothing divides by zero.
int Camera::pixelWidth() const { return std::max(1, Application::screenWidth()); }
int Camera::pixelHeight() const { return std::max(1, Application::screenHeight()); }

Vector2 Camera::HalfView() const {
    // With a 60 degree field of view h is tan(30 degrees), about 0.577; an aspect of 2 then makes
    // the half width 1.155.
    const float h = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = t.rotation().inverse() * (world - t.position());
    const Vector2 half = HalfView();
    // Points level with the camera in perspective are infinitely far out; keep them finite.
    float scale = 1.f;
    if (!orthographic_) scale = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    // Dividing by depth times half the view gives -1 to 1, then 0 to 1. In perspective with half.y
    // = 0.5, a point 10 ahead and 5 up lands at y = 1. Behind the camera the scale is negative, so
    // x and y come out mirrored; the negative z shows it.
    return {(local.x / (scale * half.x) + 1.f) * 0.5f, (local.y / (scale * half.y) + 1.f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfView();
    const float scale = orthographic_ ? 1.f : viewport.z;
    const Vector3 local{(viewport.x * 2.f - 1.f) * half.x * scale, (viewport.y * 2.f - 1.f) * half.y * scale, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& t = transform();
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (orthographic_) return Ray(origin, t.forward());
    const Vector2 half = HalfView();
    // A point one unit ahead, rotated but not shifted by the camera's position, so it is a
    // direction. Orthographic rays all run parallel to forward instead.
    const Vector3 local{(viewport.x * 2.f - 1.f) * half.x, (viewport.y * 2.f - 1.f) * half.y, 1.f};
    return Ray(origin, t.rotation() * local);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace engine
