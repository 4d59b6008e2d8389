#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view of the scene from its object's transform, looking along the transform's forward
// (+z) with its up as the screen's up, over the whole screen. Perspective (a vertical field
// of view in degrees) or orthographic (half the view's height in world units).
//
// Points: screen points are in pixels, (0, 0) at the bottom left; viewport points run from
// (0, 0) to (1, 1) over the screen; for both, z is the distance in front of the camera
// along its forward, in world units.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first camera (in creation order) that is enabled on a shown object tagged
    // "MainCamera" in the loaded scenes; else the first enabled camera on a shown object;
    // else nullptr.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float fieldOfView() const { return fieldOfView_; }
    // Between 0 and 180 degrees (exclusive); other values are refused (logged).
    void SetFieldOfView(float degrees);
    float orthographicSize() const { return orthographicSize_; }
    // Above 0; other values are refused (logged).
    void SetOrthographicSize(float size);
    // Width over height: the screen's, unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_.reset(); }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // The near plane must stay in front of the far one; other values are refused (logged).
    void SetNearClipPlane(float distance);
    void SetFarClipPlane(float distance);
    // What the camera shows where nothing is drawn.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    // Cameras with a larger depth draw over those with a smaller one.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The layers the camera shows, one bit per layer; pointer events only find those.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // The screen in pixels (at least 1 by 1).
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point (its z is not used).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    // Half the view's width and height at one unit in front (perspective) or in all
    // (orthographic).
    Vector2 HalfView() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    std::optional<float> aspect_;
    float near_ = 0.3f;
    float far_ = 1000.f;
    float depth_ = 0.f;
    int cullingMask_ = -1;
};

} // namespace engine
