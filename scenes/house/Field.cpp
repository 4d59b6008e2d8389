/*
 * Creates the field's root at x 80 with two bare canvas objects below it; the plots, bench and
 * panels are added later to the returned room.
 */
#include "scenes/house/Field.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

FieldObjects BuildField(GameObject* parent) {
    GameObject* room = SceneKit::Room("NjivaObject", parent, {80, 0, 0}, false);
    GameObject* njivaCanvas = GameObject::Create("NjivaCanvas", room);
    GameObject* srpCanvas = GameObject::Create("SrpCanvas", room);
    return {room, njivaCanvas, srpCanvas};
}
