#pragma once

namespace engine {
class Button;
class GameObject;
}

// The rate prompt "rateMenu" over the house, hidden, with its buttons "Rate", "RateLater"
// and "DontRate" (the room controller binds them).
struct RatePanelObjects {
    engine::GameObject* rateMenu;
    engine::Button* rate;
    engine::Button* later;
    engine::Button* dontRate;
};
RatePanelObjects BuildRatePanel(engine::GameObject* canvas);
