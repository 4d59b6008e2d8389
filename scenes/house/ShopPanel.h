#pragma once

namespace engine {
class GameObject;
}
class Ui;

// The shop panel "ShopPanel" with the ten store packs, each with its price label, and its
// tab object "ShopGore" holding the coin page "Coins" and the diamond page "Diamond"
// (each with its page animator); hidden. Also the free-coins sub-panel and its opener.
struct ShopPanelObjects {
    engine::GameObject* panel;
    engine::GameObject* BuyCoinsPanel;
    engine::GameObject* OpenBuyCoinsPanel;
};
ShopPanelObjects BuildShopPanel(engine::GameObject* canvas);

// The shop's controller on the managers' object: its panel, the settings button it hides
// ("SettingsButton", made in `hud`), the icons and rooms it covers.
void WireShop(Ui& ui, const ShopPanelObjects& shop, engine::GameObject* hud, engine::GameObject* icons,
              engine::GameObject* rooms);
