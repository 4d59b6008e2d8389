#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "field/GiftBox.h"

// The living room's gift box ("living-gift"), opened by the by-name message "Otvori" that
// the living-room camera sends when the box is tapped. Each enabling after a video request
// has the pet play its gift animation, "GiftAnim" and "GiftAnim1" in turn. A box tapped while
// the promotion panel is shown only mutes the house.
class Gift : public GiftBox {
public:
    void OnEnable() override;
    void Otvori(const std::string& ime);
    void NoPress() override;
    void ShowVideo1() override;
    engine::Routine GiftAnimacija();
    const engine::MethodTable& Methods() const override;

    engine::Vector3 CurrentPosition{};       // not read
    engine::GameObject* mainCam = nullptr;   // not read
    engine::GameObject* CameraMrda = nullptr;  // not read
    bool dalAnim = false;
    int Broji = 0;

    static constexpr const char* kGiftAnim = "GiftAnim";
    static constexpr const char* kGiftAnim1 = "GiftAnim1";
    static constexpr const char* kSettings = "Settings";
    static constexpr float kAnimDelay = 0.5f;
    static constexpr float kMuted = -80.f;
    static constexpr float kNoVolume = -3.6f;
    static constexpr float kVideoVolume = -3.2f;
};
