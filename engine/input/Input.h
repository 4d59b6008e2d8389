#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Touches, the primary pointer (the first touch, or the mouse's left button) and keys,
// as seen during the current frame. Tests, the driver and a window feed it with the
// Push calls; what is pushed takes effect at the start of the next frame.
class Input {
public:
    // Reading, during a frame.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // "Mouse X" / "Mouse Y": the primary pointer's movement this frame, in screen pixels
    // divided by 10; "Horizontal" / "Vertical": -1, 0 or 1 from the arrow keys.
    static float GetAxis(const std::string& name);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Feeding. Positions are in screen pixels, (0, 0) at the bottom left.
    static void PushPointerDown(Vector2 position, int fingerId = 0);
    static void PushPointerMove(Vector2 position, int fingerId = 0);
    static void PushPointerUp(Vector2 position, int fingerId = 0);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);

    // Called by the frame loop at the start of each frame.
    static void BeginFrame();
    static void Reset();

    static constexpr float kAxisPixels = 10.f;
};

} // namespace engine
