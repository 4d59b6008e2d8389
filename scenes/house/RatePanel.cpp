/*
 * Builds the hidden rate prompt, a question above three buttons stacked 160 units apart. The
 * button pointers go back to the caller, since no handlers are bound here.
 */
#include "scenes/house/RatePanel.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

RatePanelObjects BuildRatePanel(engine::GameObject* canvas) {
    RatePanelObjects p{};
    p.rateMenu = SceneKit::Element("rateMenu", canvas, {0, 0}, {900, 900});
    SceneKit::Label("RateText", p.rateMenu, {0, 250}, "Do you like the game? Rate it!");
    p.rate = SceneKit::Button("Rate", p.rateMenu, {0, 0});
    p.later = SceneKit::Button("RateLater", p.rateMenu, {0, -160});
    p.dontRate = SceneKit::Button("DontRate", p.rateMenu, {0, -320});
    p.rateMenu->SetActive(false);
    return p;
}
