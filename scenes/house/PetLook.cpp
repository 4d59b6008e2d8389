/*
 * Adds the look-at bones to a pet already made by BuildPet. The eyes hang under the head bone and
 * so follow its turns, while the gaze bone hangs on the pet itself and reaches the head through a
 * pointer.
 */
#include "scenes/house/PetLook.h"

#include "engine/core/GameObject.h"
#include "pet/Rotate.h"
#include "pet/RotateEyes1.h"
#include "pet/RotateEyes2.h"
#include "pet/Rotateaj.h"
#include "pet/Rotatedesno.h"
#include "pet/Rotatelevo.h"
#include "scenes/house/Pet.h"

using engine::GameObject;

namespace {
GameObject* Bone(const char* name, GameObject* parent, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}
} // namespace

void BuildPetLook(const PetObjects& pet, const std::shared_ptr<engine::Material>& leftEye,
                  const std::shared_ptr<engine::Material>& rightEye) {
    GameObject* head = Bone("HeadBone", pet.character, {0, 1.5f, 0});
    GameObject* eyes = Bone("EyesBone", head, {0, 0.15f, 0.3f});
    auto& headLook = head->AddComponent<Rotate>();
    headLook.lookingObj = &head->transform();
    // The targets are created without a parent, so turning a bone does not carry its own target
    // along.
    headLook.nevidljiviObjekat = GameObject::Create("HeadTarget");
    auto& livingLook = eyes->AddComponent<RotateEyes1>();
    livingLook.lookingObj = &eyes->transform();
    livingLook.nevidljiviObjekat = GameObject::Create("EyesTarget");
    // Both eye components hold the same transform but have separate targets.
    auto& kitchenLook = eyes->AddComponent<RotateEyes2>();
    kitchenLook.lookingObj = &eyes->transform();
    kitchenLook.nevidljiviObjekat = GameObject::Create("EyesTargetKitchen");

    GameObject* gaze = Bone("GazeBone", pet.character, {0, 1.6f, 0.2f});
    auto& lean = gaze->AddComponent<Rotateaj>();
    lean.lookingObj = &gaze->transform();
    lean.Glava = head;
    // Positive x is the pet's right, as with its feet; each pupil takes its own eye's material.
    Bone("EyeRight", eyes, {0.12f, 0, 0})->AddComponent<Rotatedesno>().materijal = rightEye;
    Bone("EyeLeft", eyes, {-0.12f, 0, 0})->AddComponent<Rotatelevo>().materijal = leftEye;
}
