#pragma once

namespace engine {
class GameObject;
class TextMesh;
}

// One sack slot: the sack's picture on the supermarket's sack shelf and on the field's bench
// (the one the player drags onto a plot), and the slot's count text. A slot holds one unit
// of the sack it shows; its field picture being set is the mark of that unit.
struct DzakContainer {
    engine::GameObject* container = nullptr;       // the supermarket picture
    engine::GameObject* InventoryNjiva = nullptr;  // the field picture
    int Broji = 0;                                 // not read
    engine::TextMesh* count = nullptr;
};
