#pragma once

namespace engine {
class GameObject;
}

// The tutorial's island "TutorijalOstrvo" of the parachute intro, hidden.
struct IslandObjects {
    engine::GameObject* room;
};
IslandObjects BuildIsland(engine::GameObject* parent = nullptr);
