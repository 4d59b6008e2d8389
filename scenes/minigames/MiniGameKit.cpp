/*
 * Builds the common parts of the mini-game scenes on top of SceneKit: blank sprites, silent clips,
 * audio sources, panels, buttons and a camera. The namespace keeps no state of its own; results go
 * back as pointers or shared handles for the caller to store in its components. Buttons either
 * send a named method to an object or run a function. DoubleCoinsOffer chains its panels by hiding
 * one before it shows the next.
 */
#include "scenes/minigames/MiniGameKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "pet/HappinesMiniGames.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace MiniGameKit {

namespace {
constexpr float kClipSeconds = 0.5f;
constexpr engine::Vector2 kScreen{1080, 1920};
constexpr float kCameraDepth = -10.f;
} // namespace

std::shared_ptr<engine::Sprite> Picture(const std::string& name, int pixels) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(pixels, pixels));
    // Guarded because the sprite may be null; the caller then receives that null.
    if (sprite) sprite->SetName(name);
    return sprite;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) { return engine::AudioClip::Silent(name, kClipSeconds); }

engine::AudioSource* Sound(const std::string& name, const std::shared_ptr<engine::AudioClip>& clip, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    auto& source = o->AddComponent<engine::AudioSource>();
    // Off, so the sound waits to be played. A caller that wants it to start by itself must switch
    // this back on afterwards.
    source.SetPlayOnAwake(false);
    source.SetClip(clip);
    return &source;
}

void AddHappiness() {
    // The bonus starts at nothing in each visit.
    GameObject::Create("HappinesMiniGames")->AddComponent<HappinesMiniGames>();
}

GameObject* Panel(const std::string& name, GameObject* canvas, bool shown) {
    GameObject* panel = SceneKit::Element(name, canvas, {0, 0}, kScreen);
    panel->SetActive(shown);
    return panel;
}

engine::Button* Bound(GameObject* parent, engine::Vector2 position, GameObject* target, const std::string& method) {
    engine::Button* b = SceneKit::Button(method, parent, position);
    b->onClick.AddListener(target, method);
    return b;
}

engine::Button* Bound(const std::string& name, GameObject* parent, engine::Vector2 position, std::function<void()> onClick) {
    engine::Button* b = SceneKit::Button(name, parent, position);
    b->onClick.AddListener(std::move(onClick));
    return b;
}

OfferPanels DoubleCoinsOffer(GameObject* canvas, GameObject* controller, const std::string& videoMethod, GameObject* gameOver,
                             GameObject* afterThanks, std::function<void()> gameOverShown) {
    OfferPanels p{Panel("WatchVideo", canvas), Panel("AreYouSure", canvas), Panel("ThanksForWatching", canvas)};
    // Makes a click handler that swaps hide for next. A null next only closes the panel and skips
    // gameOverShown; otherwise the callback runs once next is active, whichever panel that is. The
    // handler copies the pointers and the callback because it runs after this function has
    // returned.
    const auto show = [gameOverShown](GameObject* hide, GameObject* next) {
        return [hide, next, gameOverShown] {
            hide->SetActive(false);
            if (!next) return;
            next->SetActive(true);
            if (gameOverShown) gameOverShown();
        };
    };
    Bound(p.watchVideo, {0, 100}, controller, videoMethod);
    Bound("NoThanks", p.watchVideo, {0, -100}, [watch = p.watchVideo, sure = p.areYouSure] {
        watch->SetActive(false);
        sure->SetActive(true);
    });
    Bound(p.areYouSure, {0, 100}, controller, videoMethod);
    Bound("Sure", p.areYouSure, {0, -100}, show(p.areYouSure, gameOver));
    Bound("Close", p.thanks, {0, -300}, show(p.thanks, afterThanks));
    return p;
}

engine::Camera* OrthographicCamera(float halfHeight) {
    engine::Camera* camera = SceneKit::MainCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(halfHeight);
    camera->transform().SetPosition({0, 0, kCameraDepth});
    return camera;
}

GameObject* Templates(const std::string& name) {
    GameObject* holder = GameObject::Create(name);
    // Deactivated before anything is put under it, so templates added later are never active in
    // the scene.
    holder->SetActive(false);
    return holder;
}

} // namespace MiniGameKit
