#pragma once

namespace engine {
class GameObject;
}

// The shop panel with the ten store packs, each with its price label; hidden.
struct ShopPanelObjects {
    engine::GameObject* panel;
};
ShopPanelObjects BuildShopPanel(engine::GameObject* canvas);
