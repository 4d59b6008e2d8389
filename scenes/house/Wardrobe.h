#pragma once
#include <vector>

class ArrangementManager;
class InstantiateItems;
class RoomManager;
class WardrobeMenager;
struct HudObjects;
struct KitchenObjects;
struct LivingRoomObjects;
struct PetObjects;
namespace engine {
class GameObject;
}

// The wardrobe and the room arrangement: the six "wardrobe-container" slots on the pet, one
// per kind with `uniqueID` 1 (fur and eyes as textures on the pet's materials), the living
// room's "item-container" slot (the hat stand, hats with `uniqueID` 2), a placeholder
// template or texture for each catalogue item, the shared item panel "arrangementPanel"
// with its buy-now panel, the wardrobe canvas "WardrobeCanvas" with a button per slot
// ("HatsButton", "GlassesButton", "EyesButton", "FurButton", "ClothesButton", "MaskaButton"),
// the eyes' cycle button "CicleEyesButton" and "ExitWardrobeMode", and the living room's
// arrangement canvas with "exitArrangementButton". Built after the managers' object, so the
// slots find the registry started.
struct WardrobeObjects {
    std::vector<InstantiateItems*> petSlots;  // hats, glasses, eyes, fur, clothes, maska
    InstantiateItems* hatStand;
    engine::GameObject* wardrobeCanvas;
    engine::GameObject* arrangementCanvas;
};
WardrobeObjects BuildWardrobe(engine::GameObject* canvas, const HudObjects& hud, const PetObjects& pet,
                              const LivingRoomObjects& living, const KitchenObjects& kitchen, ArrangementManager& arrangement,
                              WardrobeMenager& wardrobe, RoomManager& room);
