#pragma once
#include "pet/SoapBar.h"

// The bathroom's soap: held over the pet, it brings out the foam balls it touches and counts
// them. While foam is on the pet (the counter above 0) a bath is in progress and the pet's
// touch reactions are off.
//
// A release always ends the gesture, also under the shop panel (which only blocks a press):
// the soap is let go, its sound stops, the pet's colliders come back and it glides home.
//
// Log line: "Pipkas li se" (the soap touches a foam ball).
class Soap : public SoapBar {
public:
    engine::GameObject* ZvukKolajder = nullptr;  // shown while the soap is held
    // The soap is held (set on press and on every drag frame, cleared on release).
    static inline bool SapunicaRuka = false;
    engine::GameObject* Balonciki = nullptr;  // hidden while the soap is held
    // The foam counter: contacts between soap and foam since the last reset; above 0 a bath
    // is in progress; above 3 at the end of a shower pays coins.
    static inline int KOlkoBalonceta = 0;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

    static constexpr float kHoldDistance = 31.86f;  // from the camera, where the pet's foam is
    static constexpr int kHeldOrder = 28, kReleasedOrder = 26;
    static constexpr float kReturnStart = 0.5f;
};
