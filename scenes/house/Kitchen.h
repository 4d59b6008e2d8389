#pragma once

namespace engine {
class GameObject;
}

// The kitchen, hidden until the room controller enters it.
struct KitchenObjects {
    engine::GameObject* room;
};
KitchenObjects BuildKitchen(engine::GameObject* parent = nullptr);
