/*
 * Builds a hidden room with one parachute object that carries its sound source, jump component and
 * animator together. The returned pointers refer to objects that live in the scene.
 */
#include "scenes/house/Island.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "rooms/tutorial/Padobranac.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

IslandObjects BuildIsland(GameObject* parent) {
    GameObject* room = SceneKit::Room("TutorijalOstrvo", parent, {0, 0, 20}, false);
    GameObject* chute = GameObject::Create("Padobranac", room);
    chute->transform().SetLocalPosition({0, 3, 0});
    auto& source = chute->AddComponent<engine::AudioSource>();
    // The source must stay silent until the jump plays a clip through it.
    source.SetPlayOnAwake(false);
    auto& jump = chute->AddComponent<Padobranac>();
    jump.PadobranacSource = &source;
    // The recorded clips are not in the repository: short silent clips of their names.
    jump.Vetar = engine::AudioClip::Silent("Vetar", 0.8f);
    jump.OtvaraPadobran = engine::AudioClip::Silent("OtvaraPadobran", 0.5f);
    jump.Gotovo = engine::AudioClip::Silent("Gotovo", 0.5f);
    // The state machine's name comes from the jump component, so animator and component stay
    // matched.
    chute->AddComponent<engine::Animator>(engine::AnimatorController::Load(Padobranac::kMachine));
    return {room, &jump};
}
