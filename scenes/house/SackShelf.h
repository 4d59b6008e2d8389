#pragma once
#include <vector>

namespace engine {
class Animator;
class GameObject;
}

// The supermarket's sack shelf "Njiva": the fruit and vegetable sack rows ("Fruits",
// "Vegetables") with one buyable sack per price (each object named as its price, its picture
// the sack it adds), the four slots' supermarket pictures "DzakSlot1" to "DzakSlot4", and the
// go-to-field icon "GoToNjiva".
struct SackShelfObjects {
    engine::GameObject* shelf;
    engine::GameObject* fruits;
    engine::GameObject* vegetables;
    std::vector<engine::GameObject*> slots;
    engine::Animator* goToField;
};
SackShelfObjects BuildSackShelf(engine::GameObject* supermarket);
// The buyable sacks on the fruit and vegetable sack rows.
void FillSackRows(engine::GameObject* fruits, engine::GameObject* vegetables);
