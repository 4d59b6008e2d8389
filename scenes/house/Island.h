#pragma once

namespace engine {
class GameObject;
}
class Padobranac;

// The tutorial's island "TutorijalOstrvo" of the parachute intro, hidden, with the parachute
// "Padobranac": its animation plays the jump's sounds and brings the pet into the living room
// at its end, 6 s after the island shows.
struct IslandObjects {
    engine::GameObject* room;
    Padobranac* parachute;
};
IslandObjects BuildIsland(engine::GameObject* parent = nullptr);
