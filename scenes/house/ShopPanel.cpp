/*
 * Builds the shop panel and, in a second step, connects it to the Ui controller. BuildShopPanel
 * makes the price labels, the two tab pages and the free-coins part, and returns the objects that
 * WireShop then stores in Ui. The buttons WireShop makes or binds call Ui's object by method name,
 * whereas the tab buttons call the switcher on the tab object. WireShop therefore needs a finished
 * panel and should run once, since a repeat would add buttons and listeners again.
 */
#include "scenes/house/ShopPanel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/store/PrikazijLocCenu.h"
#include "rooms/Ui.h"
#include "rooms/cOINSdIAMON.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr const char* kPageMachine = "ShopPage";

GameObject* Page(const char* name, GameObject* tabs, float x) {
    GameObject* page = SceneKit::Element(name, tabs, {x, 0}, {500, 160});
    SceneKit::Label(std::string(name) + "Text", page, {0, 0}, name);
    page->AddComponent<engine::Animator>(engine::AnimatorController::Load(kPageMachine));
    return page;
}
} // namespace

ShopPanelObjects BuildShopPanel(GameObject* canvas) {
    GameObject* panel = SceneKit::Element("ShopPanel", canvas, {0, 0}, {1080, 1920});
    auto& prices = panel->AddComponent<PrikazijLocCenu>();
    // Addresses of the ten separate label fields, so the loop can fill them by index: Price1
    // stands at y = 600, Price10 at 600 - 130 * 9 = -570.
    GameObject** labels[] = {&prices.text1, &prices.text2, &prices.text3, &prices.text4, &prices.text5,
                             &prices.text6, &prices.text7, &prices.text8, &prices.text9, &prices.text10};
    for (int i = 0; i < 10; ++i)
        *labels[i] = &SceneKit::Label("Price" + std::to_string(i + 1), panel, {0, 600.f - 130.f * i})->gameObject();

    // The tabs lie inside the panel, so each opening enables them and brings the coin page
    // forward.
    GameObject* tabs = SceneKit::Element("ShopGore", panel, {0, 820}, {1080, 200});
    auto& switcher = tabs->AddComponent<cOINSdIAMON>();
    switcher.Coins = Page("Coins", tabs, -260);
    switcher.Diamond = Page("Diamond", tabs, 260);
    // Page has already added the animators, so these lookups find them; the pages must be made
    // first.
    switcher.CoinsAnim = switcher.Coins->GetComponent<engine::Animator>();
    switcher.DiamondAnim = switcher.Diamond->GetComponent<engine::Animator>();
    SceneKit::Button("CoinsTab", switcher.Coins, {0, 0}, {500, 160})->onClick.AddListener(tabs, "ClickOnDiamond");
    SceneKit::Button("DiamondTab", switcher.Diamond, {0, 0}, {500, 160})->onClick.AddListener(tabs, "ClickOnCoins");

    GameObject* free = SceneKit::Element("BuyCoinsPanel", panel, {0, -200}, {800, 600});
    // Hidden on its own as well, so opening the shop does not open the free-coins part with it.
    free->SetActive(false);
    GameObject* opener = &SceneKit::Button("OpenBuyCoinsPanel", panel, {0, -820}, {300, 120})->gameObject();
    panel->SetActive(false);
    return {panel, free, opener};
}

void WireShop(Ui& ui, const ShopPanelObjects& shop, GameObject* hud, GameObject* icons, GameObject* rooms) {
    // Handlers are looked up on the object that carries Ui, so the controller must stay on that
    // same object.
    GameObject* managers = &ui.gameObject();
    // A plain pointer: Ui does not keep the mixer alive.
    ui.mixer = engine::AudioMixer::Default().get();
    ui.ShopPanelMain = shop.panel;
    ui.BuyCoinsPanel = shop.BuyCoinsPanel;
    ui.OpenBuyCoinsPanel = shop.OpenBuyCoinsPanel;
    // The result is used unchecked, so the opener must carry a Button, as BuildShopPanel makes it.
    shop.OpenBuyCoinsPanel->GetComponent<engine::Button>()->onClick.AddListener(managers, "OpenFreePanelFunc");
    ui.Icons = icons;
    ui.Rooms = rooms;
    engine::Button* settings = SceneKit::Button("SettingsButton", hud, {440, 700}, {120, 120});
    settings->onClick.AddListener(managers, "gotoSettings");
    ui.SettingsButton = &settings->gameObject();
    // The close button is a child of the panel and vanishes with it, while the settings and open
    // buttons belong to the HUD.
    engine::Button* close = SceneKit::Button("CloseShop", shop.panel, {440, 880}, {120, 120});
    close->onClick.AddListener(managers, "CloseBUYfree");
    engine::Button* open = SceneKit::Button("ShopButton", hud, {-440, 700}, {120, 120});
    open->onClick.AddListener(managers, Ui::kOpenShop);
}
