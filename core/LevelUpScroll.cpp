/*
 * Glides this object's transform towards a point beside Content once a button has been pressed.
 * NextScreen raises a flag and Update does the moving, reading the content's position afresh on
 * each frame; nothing in this code lowers the flag again.
 */
#include "core/LevelUpScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr const char* kLogZove = "Zove";
constexpr float kLeftOfContent = 2.f;
} // namespace

void LevelUpScroll::NextScreen() { zoviDesno = true; }

void LevelUpScroll::Update() {
    if (!zoviDesno || !Content) return;
    target = &Content->transform();
    engine::Log::Info(kLogZove);
    const engine::Vector3 at = target->position();
    const engine::Vector3 goal{at.x - kLeftOfContent, at.y, at.z};
    // The step is capped at snapSpeed times the frame time, so a 0.02 s frame at speed 100 moves
    // the object at most 2 units.
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), goal, snapSpeed * engine::Time::deltaTime()));
}

const engine::MethodTable& LevelUpScroll::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<LevelUpScroll>(Behaviour::Methods()).Add("NextScreen", &LevelUpScroll::NextScreen);
    return table;
}
