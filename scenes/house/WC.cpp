#include "scenes/house/WC.h"

#include "scenes/SceneKit.h"

// Each room's set stands 20 units right of the one before.
WCObjects BuildWC(engine::GameObject* parent) { return {SceneKit::Room("WC", parent, {40, 0, 0}, false)}; }
