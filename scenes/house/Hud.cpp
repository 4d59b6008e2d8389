#include "scenes/house/Hud.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

HudObjects BuildHud(GameObject* parent) {
    GameObject* canvas = SceneKit::Canvas("HUDCanvas", 0, parent);
    GameObject* hud = SceneKit::Element("HUD", canvas, {0, 0}, {1080, 1920});
    engine::Text* coins = SceneKit::Label("CoinText", hud, {-300, 880});
    engine::Text* diamonds = SceneKit::Label("DiamantText", hud, {300, 880});
    GameObject* gift = SceneKit::Element("Gift", hud, {400, 500}, {150, 150});
    GameObject* offer = SceneKit::Element("NapitakPare", hud, {-400, 500}, {150, 150});
    gift->SetActive(false);
    offer->SetActive(false);
    return {canvas, hud, coins, diamonds, gift, offer};
}
