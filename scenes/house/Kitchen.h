#pragma once

namespace engine {
class GameObject;
}

// The kitchen, hidden until the room controller enters it: the three plates' food objects
// "Hrana1", "Hrana2", "Hrana3" (showing no food: their meshes do not render) at their
// anchors "PozicijalevoKujna", "PozicijadesnoKujna", "PozicijacentarKujna", the fridge and
// advert icons and the icon that leads to the cooking mixer (hidden).
struct KitchenObjects {
    engine::GameObject* room;
    engine::GameObject* Hrana1;
    engine::GameObject* Hrana2;
    engine::GameObject* Hrana3;
    engine::GameObject* PozicijalevoKujna;
    engine::GameObject* PozicijadesnoKujna;
    engine::GameObject* PozicijacentarKujna;
    engine::GameObject* FriziderIkonicaKujna;
    engine::GameObject* ReklamaIkonicaKujna;
    engine::GameObject* GoToMixerIconica;
};
KitchenObjects BuildKitchen(engine::GameObject* parent = nullptr);

class InventoryManager;
// The plates' food objects made dragable foods (tag "food", a box, DragFood, at the plate
// scale), their count texts "PrviText", "DrugiText", "TreciText", the plates-plus button
// "TanjiriPlus", the paging buttons "MoveFoodLeft" and "MoveFoodRight", the fridge
// "Frizider" that opens the supermarket and the fridge icon's toggle; the pet's `mouth`
// becomes the trigger that eats.
void BuildPlates(const KitchenObjects& kitchen, InventoryManager& inventory, engine::GameObject* mouth);
