/*
 * Adds the moving and tappable extras to the living room it is handed. Each object is created as a
 * child of that room, so its position is local to the room and it is shown and hidden along with
 * it. Motion and tap handling come from the component put on each object; this code only sets
 * their starting values and returns nothing, so no caller holds pointers to the decorations.
 */
#include "scenes/house/Decorations.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "pet/AxisRotator.h"
#include "pet/clickMe.h"
#include "pet/cloudMove.h"
#include "pet/csRotate.h"
#include "scenes/house/LivingRoom.h"

using engine::GameObject;

namespace {
constexpr float kClipSeconds = 0.3f;  // the squawks are not in the repository: silent stand-ins
}

void BuildDecorations(const LivingRoomObjects& living) {
    GameObject* room = living.room;
    GameObject* cloud = GameObject::Create("Oblak", room);
    cloud->transform().SetLocalPosition({-6, 4, 8});
    cloud->AddComponent<cloudMove>().speed = 0.01f;  // a slow drift, a hundredth of a unit a frame

    GameObject* fan = GameObject::Create("Ventilator", room);
    fan->transform().SetLocalPosition({0, 4.5f, 2});
    fan->AddComponent<csRotate>().YRotateSpeed = 3.f;

    GameObject* top = GameObject::Create("Cigra", room);
    top->transform().SetLocalPosition({-2.5f, -1.1f, 1});
    top->AddComponent<AxisRotator>().Axis = {0, 90, 0};

    GameObject* parrot = GameObject::Create("Papagaj", room);
    parrot->transform().SetLocalPosition({3, 2, 2});
    // The tap needs a shape to hit: this box, 0.6 wide and 0.8 high, bounds the part of the screen
    // that answers.
    parrot->AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.8f, 0.4f});
    auto& voice = parrot->AddComponent<engine::AudioSource>();
    // Without this the source could sound as soon as the scene starts, before a tap.
    voice.SetPlayOnAwake(false);
    auto& squawk = parrot->AddComponent<clickMe>();
    squawk.squak1 = engine::AudioClip::Silent("squak1", kClipSeconds);
    squawk.squak2 = engine::AudioClip::Silent("squak2", kClipSeconds);
    squawk.squak3 = engine::AudioClip::Silent("squak3", kClipSeconds);
    // As a child of the parrot the feather object follows it; it starts inactive, so the burst
    // stays unseen until something activates it.
    squawk.perjaPart = GameObject::Create("Perje", parrot);
    squawk.perjaPart->SetActive(false);
}
