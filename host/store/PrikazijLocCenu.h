#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "host/store/Purchaser.h"

// Writes the store's prices into the shop's ten price labels when its object starts, on
// the device only; elsewhere the labels keep the texts the scene gave them.
class PrikazijLocCenu : public engine::Behaviour {
public:
    // Objects carrying the labels of packs 1 to 10 (set in the scene).
    engine::GameObject* text1 = nullptr;
    engine::GameObject* text2 = nullptr;
    engine::GameObject* text3 = nullptr;
    engine::GameObject* text4 = nullptr;
    engine::GameObject* text5 = nullptr;
    engine::GameObject* text6 = nullptr;
    engine::GameObject* text7 = nullptr;
    engine::GameObject* text8 = nullptr;
    engine::GameObject* text9 = nullptr;
    engine::GameObject* text10 = nullptr;

    void Start() override;

private:
    std::array<engine::GameObject*, Purchaser::kPackCount> Labels() const;
};
