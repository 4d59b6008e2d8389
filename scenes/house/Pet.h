#pragma once

namespace engine {
class GameObject;
}

// The pet, which the room controller places in each room.
struct PetObjects {
    engine::GameObject* character;
};
PetObjects BuildPet(engine::GameObject* parent = nullptr);
