#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Transform;
}

// A pupil that slides within its eye towards the finger while a plate's food is dragged, by
// the offset of its eye material's main texture (Rotatedesno and Rotatelevo). The release of
// the pointer, and disabling the eye, put the pupil back in the middle.
class PupilLook : public engine::Behaviour {
public:
    engine::Transform* lookingObj = nullptr;  // read by nothing
    engine::Vector3 LookingMouse{};           // the last aim point
    std::shared_ptr<engine::Material> materijal;
    engine::Vector3 vektor{}, hranaVektor{};  // read by nothing
    engine::GameObject* hranaGO = nullptr;    // read by nothing

    void LateUpdate() override;
    void OnDisable() override;

    // The texture offset for a pointer at world point `p`: `down` the frame a press begins,
    // otherwise held; `full` at fullness 95 or more.
    static engine::Vector2 Offset(const engine::Vector3& p, bool down, bool full);
    // Where the pointer is looked for in each row.
    static float Distance(bool down, bool full);

private:
    void SetOffset(const engine::Vector2& offset);
};
