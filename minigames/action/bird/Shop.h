#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class GUISkin;
class Texture2D;
}

// The bird game's shop screen, drawn in the immediate-mode pass: "Candies" opens the
// candy screen, the back button (or the back key held) the menu.
class Shop : public engine::Behaviour {
public:
    static constexpr const char* kSkin = "ShopSkin";
    std::shared_ptr<engine::GUISkin> skin;
    std::shared_ptr<engine::Texture2D> back_button;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
