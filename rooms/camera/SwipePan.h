#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// What the room pans share: the behaviour moves its own object (the pan object) with the
// finger, with a little inertia, the main camera follows that object's x each frame, the
// object drifts back to its centre when left alone, and a press and release less than
// 4 pixels apart horizontally is a tap on the 3D object under the pointer.
class SwipePan : public engine::Behaviour {
public:
    static constexpr float kAxisScale = 0.15f;
    static constexpr float kTapPixels = 4.f;

    float kolikoWPJeScenaSiroka = 0.f;  // drag limit (see DragLimits)
    float Scena_ZonaIvice = 0.f;        // right snap limit when not touched
    engine::Vector3 firstClick{};
    engine::Vector3 pos{};
    float tmp_X = 0.f;
    float tmp_axis = 0.f;
    float Timer = 0.f;

    void Update() override;
    // The pan object straight back to its centre.
    virtual void BackToCentar() = 0;

protected:
    // Where the camera's x goes this frame.
    virtual float FollowX(float cameraX, float panX) const = 0;
    // The drag speed's share kept each frame without new movement.
    virtual float Inertia() const = 0;
    // The pan object's step for the frame's drag speed.
    virtual float Step() const = 0;
    virtual bool DragLocked() const { return false; }
    virtual float DragMin() const = 0;
    virtual float DragMax() const = 0;
    // A tap on the object of that name.
    virtual void OnTap(const std::string& name) = 0;
    // The frame without a touch: the snap to the limits and the clock to the centre.
    virtual void Untouched() = 0;

    void SetPanX(float x);
};
