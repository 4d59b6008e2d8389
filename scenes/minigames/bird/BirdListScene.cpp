/*
 * Builds the bird shop: two hidden tile templates, one for a locked bird and one for an owned
 * bird, and the list object that is given both along with the bird pictures. InitBuyNewBird holds
 * the templates and names itself as the parent for the birds. The background, purchase sound,
 * balance and back button stand outside the templates as ordinary scene objects.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "minigames/action/bird/BackButtonScript.h"
#include "minigames/action/bird/InitBuyNewBird.h"
#include "minigames/action/bird/NewCandyScore.h"
#include "minigames/action/bird/SelectBird.h"
#include "minigames/action/bird/SelectGFX.h"
#include "scenes/minigames/MiniGameKit.h"
#include "scenes/minigames/bird/BirdKit.h"
#include "scenes/minigames/bird/BirdMenuScenes.h"

using engine::GameObject;

namespace {
// Tiles 1 high (the list steps down 1.18 a tile); the tile's button at its
// right end.
constexpr float kTile = 1.f;
constexpr engine::Vector2 kTileButton{1.2f, 0.8f};
// The camera looks along +z, so a z of -0.1 puts these parts just in front of their tile, while
// the background at z = 5 lies behind.
constexpr engine::Vector3 kButtonAt{1.4f, 0, -0.1f}, kLeftAt{-1.2f, 0, -0.1f};

GameObject* Tile(GameObject* templates, const std::string& name) { return BirdKit::SpriteObject(name, templates, {0, 0, 0}, kTile); }
} // namespace

void BuildBirdListScene() {
    MiniGameKit::OrthographicCamera(BirdKit::kCameraHalfHeight);
    GameObject* templates = MiniGameKit::Templates();
    GameObject* background = BirdKit::SpriteObject("Background", nullptr, {0, 0, 5}, 2.f);
    background->SetTag(InitBuyNewBird::kBackground);

    // A locked bird: its price and the buy button.
    GameObject* locked = Tile(templates, "Cube");
    BirdKit::Text(InitBuyNewBird::kValue, locked, kLeftAt);
    // Wired by hand and not through MakeButton, so it has a single sprite and an audio source
    // without a clip; the NoCandies clip is kept on the component.
    GameObject* buy = BirdKit::SpriteObject("Buy", locked, kButtonAt, kTileButton.y);
    auto& purchase = buy->AddComponent<SelectGFX>();
    purchase.NoCandies = MiniGameKit::Clip("NoCandies");
    auto& box = buy->AddComponent<engine::BoxCollider2D>();
    box.SetSize(kTileButton);
    box.SetIsTrigger(true);
    buy->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    // An owned bird: its picture and the choose button.
    GameObject* owned = Tile(templates, "TransO");
    BirdKit::SpriteObject(InitBuyNewBird::kBirdSprite, owned, kLeftAt, 0.8f);
    // Left as a plain object because MakeButton adds the renderer, collider and sound itself.
    GameObject* choose = GameObject::Create("Choose", owned);
    choose->transform().SetLocalPosition(kButtonAt);
    BirdKit::MakeButton(choose->AddComponent<SelectBird>(), kTileButton);

    GameObject* list = GameObject::Create("BirdList");
    auto& birds = list->AddComponent<InitBuyNewBird>();
    birds.Cube = locked;
    birds.TransO = owned;
    birds.birdParent = list;
    // Pointers to the six separate fields let one loop fill them. kBirds must not exceed six, or
    // the loop would read past this array. Names count from 1, so birdGfx0 gets "Bird1".
    std::shared_ptr<engine::Sprite>* pictures[] = {&birds.birdGfx0, &birds.birdGfx1, &birds.birdGfx2,
                                                   &birds.birdGfx3, &birds.birdGfx4, &birds.birdGfx5};
    for (int i = 0; i < InitBuyNewBird::kBirds; ++i) *pictures[i] = MiniGameKit::Picture("Bird" + std::to_string(i + 1), 80);

    // The purchase sound, the balance and the way back.
    MiniGameKit::Sound("BuySound", MiniGameKit::Clip("Kupljeno"))->gameObject().SetTag(SelectGFX::kPlayer);
    BirdKit::Text("CandyBalance", nullptr, {0, 4.4f, 0})->AddComponent<NewCandyScore>();
    GameObject* back = GameObject::Create("BackButton");
    back->transform().SetPosition({-2, -4.4f, 0});
    // Centred at y = -4.4 and 0.8 high, the button spans -4.8 to -4, just inside the camera's
    // lower edge at -5.
    BirdKit::MakeButton(back->AddComponent<BackButtonScript>(), {1, 0.8f});
}
