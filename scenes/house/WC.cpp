/*
 * Builds the room's object tree under an optional parent and returns pointers to its parts. All
 * parts hang below the room object, so they move and are shown or hidden with it.
 */
#include "scenes/house/WC.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr const char* kDoorMachine = "Vrata";
}

// Each room's set stands 20 units right of the one before.
WCObjects BuildWC(GameObject* parent) {
    // x = 40 is two steps of 20 from the origin.
    GameObject* room = SceneKit::Room("WC", parent, {40, 0, 0}, false);
    WCObjects o{};
    o.room = room;
    GameObject* door = GameObject::Create("Vrata", room);
    o.Vrata = &door->AddComponent<engine::Animator>(engine::AnimatorController::Load(kDoorMachine));
    o.Shower = GameObject::Create("Shower", room);
    o.ShowerWc = GameObject::Create("ShowerWc", room);
    o.CanvasWC = SceneKit::Canvas("CanvasWC", 1, room);
    o.KofaTutorijal = GameObject::Create("KofaTutorijal", room);
    o.Sundjer = GameObject::Create("Sundjer", room);
    // Hangs from the canvas, unlike its neighbours, so CanvasWC has to be made first.
    o.ReklamaIkonicaWc = GameObject::Create("ReklamaIkonicaWc", o.CanvasWC);
    return o;
}
