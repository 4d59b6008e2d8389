#include "scenes/house/Island.h"

#include "scenes/SceneKit.h"

using engine::GameObject;

IslandObjects BuildIsland(GameObject* parent) {
    GameObject* room = SceneKit::Room("TutorijalOstrvo", parent, {0, 0, 20}, false);
    return {room};
}
