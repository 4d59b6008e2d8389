#pragma once

namespace engine {
class GameObject;
class TextMesh;
}

// The supermarket, hidden until the room controller enters it, with the coin and diamond
// balances on its walls.
struct SupermarketObjects {
    engine::GameObject* room;
    engine::TextMesh* coins;
    engine::TextMesh* diamonds;
};
SupermarketObjects BuildSupermarket(engine::GameObject* parent = nullptr);
