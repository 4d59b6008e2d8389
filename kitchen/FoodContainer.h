#pragma once
#include <string>

namespace engine {
class GameObject;
class Text;
}

// One kitchen plate: its food object (a mesh that renders exactly while the plate shows a
// food, its material's main texture the food's picture), the text showing the count, and
// the food the plate was last filled with. The plate's food is known by that identifier, so
// a food whose picture is missing is still the same food.
struct FoodContainer {
    engine::GameObject* container = nullptr;
    engine::Text* count = nullptr;
    std::string food;
};
