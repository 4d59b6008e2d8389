#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class GUISkin;
class Texture2D;
}

// The bird game's candy screen, drawn in the immediate-mode pass: a box, the candy
// balance and six candy buttons (none of which does anything), and the back button to the
// menu; the back key held goes back to the shop.
class ShopMenu : public engine::Behaviour {
public:
    static constexpr const char* kSkin = "GameOverSkin";
    std::shared_ptr<engine::GUISkin> skin;
    std::shared_ptr<engine::Texture2D> Candy, back, back_button;
    bool kupljen1 = false, kupljen2 = false, kupljen3 = false, kupljen4 = false, kupljen5 = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
