#include "scenes/house/Kitchen.h"

#include "scenes/SceneKit.h"

// Each room's set stands 20 units right of the one before.
KitchenObjects BuildKitchen(engine::GameObject* parent) { return {SceneKit::Room("Kitchen", parent, {20, 0, 0}, false)}; }
