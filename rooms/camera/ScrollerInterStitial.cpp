/*
 * Turns swipes and button calls into quarter turns of a cube. NextScreen and PreviousScreen only
 * set the goal angle and the face number; Update then moves the cube towards that goal and sets
 * the toggles every frame.
 */
#include "rooms/camera/ScrollerInterStitial.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"

void ScrollerInterStitial::NextScreen() {
    // The angle keeps growing while the face number wraps: from face 3 at 270 degrees the goal
    // becomes 360, not 0, so the cube turns on instead of spinning back.
    Screen += kQuarter;
    ScreenpOZ = ScreenpOZ == 3 ? 0 : ScreenpOZ + 1;
}

void ScrollerInterStitial::PreviousScreen() {
    Screen -= kQuarter;
    ScreenpOZ = ScreenpOZ == 0 ? 3 : ScreenpOZ - 1;
}

void ScrollerInterStitial::Update() {
    using engine::Input;
    const engine::Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) firstPressPos = {pointer.x, pointer.y};
    if (Input::GetMouseButtonUp(0)) {
        secondPressPos = {pointer.x, pointer.y};
        // Only direction counts, not length. A swipe of (-30, 40) gives x = -0.6 and does nothing,
        // while (30, 40) gives 0.6 and turns back.
        currentSwipe = (secondPressPos - firstPressPos).normalized();
        if (currentSwipe.x < kLeftSwipe)
            NextScreen();
        else if (currentSwipe.x > 0)
            PreviousScreen();
    }
    const float dt = engine::Time::deltaTime();
    // A quarter takes 0.6 seconds; further swipes meanwhile just move the goal.
    angle_ = engine::Mathf::MoveTowards(angle_, Screen, kTurnSpeed * dt);
    if (Target) Target->SetLocalEulerAngles({90.f, angle_, dt});
    engine::Toggle* faces[] = {Object1, Object2, Object3, Object4};
    for (int i = 0; i < 4; ++i)
        if (faces[i]) faces[i]->SetIsOn(i == ScreenpOZ);
}

const engine::MethodTable& ScrollerInterStitial::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ScrollerInterStitial>(Behaviour::Methods())
                                                 .Add("NextScreen", &ScrollerInterStitial::NextScreen)
                                                 .Add("PreviousScreen", &ScrollerInterStitial::PreviousScreen);
    return table;
}
