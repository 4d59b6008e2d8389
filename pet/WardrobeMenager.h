#pragma once
#include <memory>

#include "base/IGameManager.h"
#include "base/Item.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Material;
}

// The pet's wardrobe mode: the wardrobe canvas for the pet's item slots ("wardrobe-
// container"), entered a second after its icon is pressed. Leaving it puts every slot back
// on its selected item and saves it, and after a purchase the pet shows its new clothes
// ("19_Odeca_prom", once). It also cycles the pet's eye pictures, which are not saved.
class WardrobeMenager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    // Takes the catalogue's eyes list and starts the eyes counter before the first pair.
    void Startup() override;

    engine::GameObject* WardrobeCanvas = nullptr;
    engine::GameObject* ExitWardrobeMode = nullptr;
    engine::GameObject* PlayerUI = nullptr;
    engine::GameObject* EnterArrangementMode = nullptr;
    engine::GameObject* EnterWardrobeMode = nullptr;
    engine::GameObject* MiniGames = nullptr;
    engine::GameObject* ArrangementPanel = nullptr;  // hidden when the mode ends
    engine::Animator* WarderobeAnim = nullptr;       // the wardrobe icon
    std::shared_ptr<engine::Material> leftEye, rightEye;
    // Wardrobe mode is on; the room controller and the touches hold back.
    bool isActiveWarderobe = false;
    ItemList _eyesList;
    int _eyesCNT = -1;    // the eyes shown by cycling
    int _eyesCNTMax = 0;  // the eyes list's count at the last mode switch

    // The wardrobe icon: it plays "klikGarderoba", and a second later the mode begins.
    engine::Routine Waith1(float unused);
    void WardrobeMode(bool isActive);
    // Every wardrobe slot back on its selected item, and saved.
    void VracajNormalno();
    // The next eyes on the pet (none without eyes in the catalogue).
    void CicleEyes();
    void OnApplicationFocus(bool hasFocus) override;
    const engine::MethodTable& Methods() const override;

    static constexpr double kIconSeconds = 1.0;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
