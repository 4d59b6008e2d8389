#include "scenes/house/ShopPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "host/store/PrikazijLocCenu.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

ShopPanelObjects BuildShopPanel(GameObject* canvas) {
    GameObject* panel = SceneKit::Element("ShopPanel", canvas, {0, 0}, {1080, 1920});
    auto& prices = panel->AddComponent<PrikazijLocCenu>();
    GameObject** labels[] = {&prices.text1, &prices.text2, &prices.text3, &prices.text4, &prices.text5,
                             &prices.text6, &prices.text7, &prices.text8, &prices.text9, &prices.text10};
    for (int i = 0; i < 10; ++i)
        *labels[i] = &SceneKit::Label("Price" + std::to_string(i + 1), panel, {0, 600.f - 130.f * i})->gameObject();
    panel->SetActive(false);
    return {panel};
}
