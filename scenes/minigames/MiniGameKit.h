#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Sprite;
class Text;
}

// What the mini-game scenes share: stand-in pictures and sounds (the recorded ones are
// not part of the repository), panels, buttons bound by name, and the happiness bonus
// every mini-game scene carries. Sizes and positions are screen pixels of the portrait
// canvas, as in SceneKit.
namespace MiniGameKit {

// A square stand-in picture of that many pixels, 100 pixels to the world unit.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int pixels = 100);
// A short silent clip of that name.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name);
// An object of that name with an audio source holding the clip (not playing on its own).
engine::AudioSource* Sound(const std::string& name, const std::shared_ptr<engine::AudioClip>& clip,
                           engine::GameObject* parent = nullptr);
// The happiness a visit earns (HappinesMiniGames).
void AddHappiness();
// A full-screen panel, hidden unless `shown`.
engine::GameObject* Panel(const std::string& name, engine::GameObject* canvas, bool shown = false);
// A button named after the method it sends to `target`.
engine::Button* Bound(engine::GameObject* parent, engine::Vector2 position, engine::GameObject* target,
                      const std::string& method);
// A button that runs `onClick`.
engine::Button* Bound(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                      std::function<void()> onClick);
// The double-coins offer of a game over: the watch-video panel and its second thoughts,
// each asking for the video with `videoMethod` on `controller` or declining to
// `gameOver`, and the thanks panel, whose close shows `afterThanks` if there is one.
// `gameOverShown` runs each time these buttons show `gameOver`.
struct OfferPanels {
    engine::GameObject* watchVideo;
    engine::GameObject* areYouSure;
    engine::GameObject* thanks;
};
OfferPanels DoubleCoinsOffer(engine::GameObject* canvas, engine::GameObject* controller, const std::string& videoMethod,
                             engine::GameObject* gameOver, engine::GameObject* afterThanks,
                             std::function<void()> gameOverShown = {});
// The main camera, looking straight along +z from 10 units in front of the origin and
// showing `halfHeight` world units above and below the middle of the screen.
engine::Camera* OrthographicCamera(float halfHeight);
// A hidden holder of templates: what is made under it is copied at run time, never shown.
engine::GameObject* Templates(const std::string& name = "Templates");

} // namespace MiniGameKit
