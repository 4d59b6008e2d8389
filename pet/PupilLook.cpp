/*
 * Slides the pupil only while FoodGaze is following: a press or hold casts a ray, Offset turns its
 * point into a texture shift, and an idle pointer gives zero.
 */
#include "pet/PupilLook.h"

#include <algorithm>

#include "engine/gfx/Material.h"
#include "engine/input/Input.h"
#include "kitchen/DragFood.h"
#include "pet/FoodGaze.h"

using std::clamp;

float PupilLook::Distance(bool down, bool full) {
    if (!down) return 100.f;
    return full ? 1000.f : 2.f;
}

// The axes are crossed: p.y gives the first component and p.x the second. Held at p.x = -100 the
// second is -0.43 + 0.5 = 0.07; it stays pinned outside -106 to -72.
engine::Vector2 PupilLook::Offset(const engine::Vector3& p, bool down, bool full) {
    if (down && !full) return {-clamp(p.y / 400.f + 0.07f, -0.021f, 0.061f), -clamp(-(p.x / 90.f + 0.12f), -0.121f, 0.12f)};
    if (down) return {-clamp(p.y / 71.f + 0.02f, -0.06f, 0.061f), -clamp(p.x / 17.f, -0.121f, 0.12f)};
    const float v = clamp(-0.43f - p.x / 200.f, -0.07f, 0.1f);
    return {-clamp(p.y / 400.f, -0.021f, full ? 0.11f : 0.061f), v};
}

void PupilLook::SetOffset(const engine::Vector2& offset) {
    if (materijal) materijal->mainTextureOffset = offset;
}

void PupilLook::LateUpdate() {
    if (FoodGaze::Following()) {
        const bool down = engine::Input::GetMouseButtonDown(0);
        if (down || engine::Input::GetMouseButton(0)) {
            const bool full = FoodGaze::Full();
            const engine::Vector3 p = FoodGaze::Ray(Distance(down, full));
            LookingMouse = p;
            SetOffset(Offset(p, down, full));
        } else {
            SetOffset({0.f, 0.f});
        }
    }
    // Stands outside the Following test, so a release recentres the pupil even when following has
    // already ended.
    if (engine::Input::GetMouseButtonUp(0)) SetOffset({0.f, 0.f});
}

void PupilLook::OnDisable() {
    SetOffset({0.f, 0.f});
    DragFood::vucemHranu = false;
}
