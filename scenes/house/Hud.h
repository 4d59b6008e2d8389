#pragma once

namespace engine {
class GameObject;
class Text;
}

// The house's screen canvas and its heads-up display: the coin and diamond balances, and
// the living room's gift icon and watch-a-video offer (hidden until wanted). The panels
// of the house are built on `canvas`.
struct HudObjects {
    engine::GameObject* canvas;
    engine::GameObject* hud;
    engine::Text* coins;
    engine::Text* diamonds;
    engine::GameObject* gift;
    engine::GameObject* videoOffer;
};
HudObjects BuildHud(engine::GameObject* parent = nullptr);
