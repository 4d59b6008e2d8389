#include "scenes/house/Supermarket.h"

#include "scenes/SceneKit.h"

using engine::GameObject;

SupermarketObjects BuildSupermarket(GameObject* parent) {
    // Past the places of the dressing room and the field.
    GameObject* room = SceneKit::Room("Supermarket", parent, {100, 0, 0}, false);
    return {room, SceneKit::Label3D("SupermarketCoins", room), SceneKit::Label3D("SupermarketDiamonds", room)};
}
