#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixer;
}

// The shop panel's controller, on "GameManagers": opens the panel of coin and diamond packs
// ("OpenShop", by a button or by name) and closes it ("CloseBUYfree"), entering again the
// room that is shown. The shop opens only once the tutorial is done, while the sale is on
// ("ImaProdaja" is "Da"), and not during a toilet visit, room arrangement, the wardrobe or
// with the quit panel up. While it is open the pet's touch colliders, the main buttons and
// the settings button are hidden.
//
// Log line: "HEREEE" (the shop closed in the dressing room).
class Ui : public engine::Behaviour {
public:
    void Start() override;

    void OpenShop();
    void CloseBUYfree();
    // The common end of a close.
    void CloseMain();
    engine::Routine Close(float Time);
    void funcOpenPanel();
    void OpenFreePanelFunc();
    void OpenFree() { freecoinsbool = true; }
    void OpenBuy() { buycoinspanelbool = true; }
    void DeacRooms() {}
    void OpenCoinsPanelFunc() {}
    const engine::MethodTable& Methods() const override;

    engine::AudioMixer* mixer = nullptr;
    engine::GameObject* ShopPanelMain = nullptr;
    engine::GameObject* BuyCoinsPanel = nullptr;
    engine::GameObject* SettingsButton = nullptr;
    engine::GameObject* Icons = nullptr;
    engine::GameObject* OpenBuyCoinsPanel = nullptr;
    engine::GameObject* Rooms = nullptr;
    // The shop panel is open: the main buttons stay hidden and the back key closes the shop.
    static inline bool OpenPanel = false;
    bool freecoinsbool = false;
    bool buycoinspanelbool = false;
    // The page flag: set on opening, turned by each page switch; nothing reads it.
    static inline bool OpenShopBool = false;

    static constexpr const char* kOpenShop = "OpenShop";
    static constexpr const char* kOnSale = "Da";

private:
    void PetTouches(bool shown);
};
