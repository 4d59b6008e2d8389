#pragma once

namespace engine {
class GameObject;
}

// The toilet room, hidden until the room controller enters it.
struct WCObjects {
    engine::GameObject* room;
};
WCObjects BuildWC(engine::GameObject* parent = nullptr);
