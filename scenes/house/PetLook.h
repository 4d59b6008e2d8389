#pragma once
#include <memory>

struct PetObjects;
namespace engine {
class Material;
}

// The pet's look-at: its head bone "HeadBone" (turning to the finger in the kitchen), its eyes'
// bone "EyesBone" (in the living room and the kitchen), each with its invisible target, the
// gaze bone "GazeBone" leaning the head while a food is dragged, and the pupils "EyeRight" and
// "EyeLeft" sliding on the eyes' materials.
void BuildPetLook(const PetObjects& pet, const std::shared_ptr<engine::Material>& leftEye,
                  const std::shared_ptr<engine::Material>& rightEye);
