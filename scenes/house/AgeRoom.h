#pragma once

namespace engine {
class GameObject;
}

// The tutorial's age room "AgeGeneratorSoba" with its question panel "Age", hidden.
struct AgeRoomObjects {
    engine::GameObject* room;
    engine::GameObject* Age;
};
AgeRoomObjects BuildAgeRoom(engine::GameObject* parent = nullptr);
