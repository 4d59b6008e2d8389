#pragma once
#include <vector>

#include "engine/math/Vector3.h"

class RoomManager;
class ShowerController;
class Soap;
struct PetObjects;
struct WCObjects;
namespace engine {
class GameObject;
class SphereCollider;
}

// The bathroom in the toilet room: the soap "Soap" (its trigger "SoapCollider" tagged
// "sapun"), the shower head "Shower" under its holder with the water, its three coin pop-ups
// "Novcici1" to "Novcici3" and the drop template "Kap" (tagged "Unistivac", gone 1.5 s after
// it falls), the curtain "Zavesa", the soap's sound zone "ZvukKolajder" (tagged "Zvuk") and
// the bubbles "Balonciki", and the six foam balls "Foam1" to "Foam6" over the pet (tagged
// "sope-sphere"; "Foam5" and "Foam6" each mirror a "Sapunica" picture), all 31.86 from the
// bathroom's camera so that the held soap meets them. The screen rain "Rain6" stands beside.
struct BathroomObjects {
    Soap* soap;
    ShowerController* shower;
    engine::GameObject* curtain;
    std::vector<engine::GameObject*> foam;
    std::vector<engine::SphereCollider*> foamColliders;
    engine::GameObject* rain;
};
// `camera` is where the bathroom's camera preset stands; `petSpot` where the pet stands in
// the toilet room.
BathroomObjects BuildBathroom(const WCObjects& wc, const PetObjects& pet, engine::Vector3 camera, engine::Vector3 petSpot);
