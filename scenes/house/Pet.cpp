/*
 * Assembles the pet as one root object with child parts for touch, feeding and effects. The root
 * carries the animator and the sound player; the head, feet and belly pair a collider with a touch
 * handler, while the mouth is a bare collider that starts inactive. The sound player is also given
 * the food picture and the drips animator, so those objects must be built after it. Positions are
 * local to the root, so moving the pet moves all its parts.
 */
#include "scenes/house/Pet.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "pet/CharacterSoundPlayer.h"
#include "pet/HeadTouch.h"
#include "pet/Play.h"
#include "pet/PetVocabulary.h"
#include "pet/foottouchl.h"
#include "pet/touchFoot.h"

using engine::GameObject;

namespace {
constexpr const char* kCharacter = "Character";
constexpr const char* kHead = "headCollider";
constexpr const char* kLeftFoot = "footCollider";
constexpr const char* kRightFoot = "footCollider2";
constexpr const char* kBelly = "playCollider";
constexpr const char* kMouth = "eatCollider";
constexpr const char* kFoodPicture = "Hrana";
constexpr const char* kDrips = "Kapljice";
// Same text as kDrips, but this one picks the state machine to load, while kDrips names the
// object.
constexpr const char* kDripsMachine = "Kapljice";
constexpr const char* kStrokeEnd = "None1";
// The clips are not part of the repository: each is a short silent clip of its field's name.
constexpr float kClipSeconds = 0.3f;

// A collider of the pet, `height` above its feet, `x` to its side.
GameObject* Part(const char* name, GameObject* pet, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name, pet);
    o->transform().SetLocalPosition(at);
    return o;
}
} // namespace

PetObjects BuildPet(GameObject* parent) {
    GameObject* pet = GameObject::Create(kCharacter, parent);
    auto& anim = pet->AddComponent<engine::Animator>(engine::AnimatorController::Load(PetVocabulary::kCharacterMachine));
    auto& voice = pet->AddComponent<engine::AudioSource>();
    voice.SetPlayOnAwake(false);
    auto& sounds = pet->AddComponent<CharacterSoundPlayer>();
    // The clip arrives by reference, so the assignment fills the player's own field.
    sounds.ForEachClip([](const char* name, CharacterSoundPlayer::Clip& clip) {
        clip = engine::AudioClip::Silent(name, kClipSeconds);
    });

    GameObject* head = Part(kHead, pet, {0, 1.6f, 0});
    head->AddComponent<engine::SphereCollider>().SetRadius(0.45f);
    head->AddComponent<HeadTouch>();

    GameObject* left = Part(kLeftFoot, pet, {-0.3f, 0.1f, 0});
    left->AddComponent<engine::BoxCollider>().SetSize({0.35f, 0.25f, 0.4f});
    // The handler names do not tell the sides apart: touchFoot serves the left foot at x = -0.3,
    // foottouchl the right one at x = 0.3.
    left->AddComponent<touchFoot>();
    GameObject* right = Part(kRightFoot, pet, {0.3f, 0.1f, 0});
    right->AddComponent<engine::BoxCollider>().SetSize({0.35f, 0.25f, 0.4f});
    right->AddComponent<foottouchl>();

    GameObject* belly = Part(kBelly, pet, {0, 0.8f, 0});
    belly->AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.7f, 0.5f});
    auto& stroke = belly->AddComponent<Play>();
    auto& strokeSound = belly->AddComponent<engine::AudioSource>();
    strokeSound.SetPlayOnAwake(false);
    stroke.Igrac = &strokeSound;
    stroke.None1 = engine::AudioClip::Silent(kStrokeEnd, kClipSeconds);

    // The mouth box spans heights 1.2 to 1.4, inside the head sphere's 1.15 to 2.05, so while
    // inactive it cannot take a touch meant for the head.
    GameObject* mouth = Part(kMouth, pet, {0, 1.3f, 0.3f});
    mouth->AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.2f, 0.2f});
    mouth->SetActive(false);

    GameObject* food = Part(kFoodPicture, pet, {0.6f, 2.1f, 0});
    food->SetActive(false);
    sounds.Hrana = food;
    GameObject* drips = Part(kDrips, pet, {0, 2.2f, 0});
    sounds.Kapljicee = &drips->AddComponent<engine::Animator>(engine::AnimatorController::Load(kDripsMachine));
    // The order must follow the fields of PetObjects: six of them are GameObject pointers, so a
    // swapped pair would still compile.
    return {pet, &anim, &sounds, head, left, right, belly, mouth};
}
