#pragma once

namespace engine {
class GameObject;
class TextMesh;
}
class FoodShelfManager;

// The supermarket, hidden until the room controller enters it, with the coin and diamond
// balances on its walls.
struct SupermarketObjects {
    engine::GameObject* room;
    engine::TextMesh* coins;
    engine::TextMesh* diamonds;
};
SupermarketObjects BuildSupermarket(engine::GameObject* parent = nullptr);

// The shelf unit in the supermarket's room, its objects named as the shelves' fields: the
// nine slots "foodShelf<s>_<k>" selling their food, the price pictures P<s>Slika<k> (child
// 2 the currency icon, child 3 the video badge), the price and restore labels in their
// holders, the title, the lock panel, the backdrop, the potion models and prices, the
// seed-sack view, the cart's template, the arrow buttons, the point "PozicijaHranaOde" and
// the potion packs' object "Buying". The sack shelf "Njiva" and its rows "Fruits" and
// "Vegetables" are made here only when the shelves do not hold them yet.
void BuildShelves(engine::GameObject* room, FoodShelfManager& shelf);
