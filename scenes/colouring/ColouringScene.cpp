/*
 * Assembles the colouring book's scene, and separately the loading screen that leads to it. One
 * Build record carries the shared pointers: the camera's object and its behaviours are filled in
 * first, then the catalogue and the canvas, and the three part builders receive the record after
 * that. Buttons reach the behaviours by method name through the host object, so the host must
 * exist before any control is bound. The loading canvas can be a scene of its own or wait hidden
 * inside another scene.
 */
#include "scenes/colouring/ColouringScene.h"

#include <string>

#include "colouring/AssetScript.h"
#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "startup/Loading3.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringParts.h"

using engine::GameObject;

namespace {

// The catalogue as it ships in data/colouring: pictures 0 to 15 with their icons.
constexpr int kPictures = 16;
constexpr const char* kPictureFolder = "colouring/";
constexpr const char* kIconFolder = "colouring/icons/";

AssetScript* BuildCatalogue() {
    auto& assets = GameObject::Create("AssetScript")->AddComponent<AssetScript>();
    for (int i = 0; i < kPictures; ++i) {
        // Both lists grow in step, so one index means the same picture in each: index 3 loads
        // "colouring/3" here and "colouring/icons/3" below.
        assets.imageSet.push_back(engine::TextureLibrary::Load(kPictureFolder + std::to_string(i)));
        assets.setIcons.push_back(engine::SpriteLibrary::Load(kIconFolder + std::to_string(i)));
    }
    return &assets;
}

} // namespace

namespace ColouringParts {

engine::Button* ButtonTo(Build& b, const std::string& name, GameObject* parent, engine::Vector2 position,
                         engine::Vector2 size, const std::string& method, const engine::MethodArg& arg) {
    engine::Button* button = SceneKit::Button(name, parent, position, size);
    // An argument left at its default holds monostate, and the method is then bound without one.
    // ShowSettingsMenu is bound that way, while ShowGaleryOrArtwork goes through the other branch
    // with 1 or 2.
    if (std::holds_alternative<std::monostate>(arg))
        button->onClick.AddListener(b.host, method);
    else
        button->onClick.AddListener(b.host, method, arg);
    return button;
}

GameObject* Screen(const std::string& name, GameObject* parent, bool shown) {
    GameObject* o = SceneKit::Element(name, parent, {0, 0}, {1080, 1920});
    o->SetActive(shown);
    return o;
}

} // namespace ColouringParts

void BuildColouringScene() {
    ColouringParts::Build b;
    // The main camera looks at the canvas quad from (0, 0, -20); orthographic, 7 units up
    // and down from the middle of the screen.
    b.host = GameObject::Create("MainCamera");
    b.host->SetTag(engine::Camera::kMainCameraTag);
    auto& camera = b.host->AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(7.f);
    b.host->transform().SetPosition({0, 0, -20});
    b.painter = &b.host->AddComponent<Painter>();
    b.shell = &b.host->AddComponent<MainColoringScript>();
    auto& music = b.host->AddComponent<engine::AudioSource>();
    music.SetClip(engine::AudioClip::Silent("ColouringMusic", 30.f));
    music.SetLoop(true);
    music.SetPlayOnAwake(false);
    // The music neither starts by itself nor can be heard at this volume, so whatever starts it
    // has to raise the volume as well.
    music.SetVolume(0.f);

    b.assets = BuildCatalogue();
    b.canvas = SceneKit::Canvas("Canvas");
    b.shell->canvas = b.canvas;
    // The menus read the shell, the canvas and the catalogue from the record, so all three must be
    // set by now.
    ColouringParts::BuildMenus(b);
    ColouringParts::BuildPaintingScreen(b);
    ColouringParts::BuildPanels(b);
}

GameObject* BuildColouringLoadingCanvas(const std::string& name, int sortingOrder, bool shown) {
    engine::Image* bar = SceneKit::LoadingScreen(name, sortingOrder);
    // LoadingScreen returns the bar, not the canvas, and the canvas is the bar's direct parent.
    // Nesting the bar deeper would put Loading3 on the wrong object.
    GameObject* canvas = bar->gameObject().parent();
    canvas->AddComponent<Loading3>().LoadBar = bar;
    // Visibility is set last, when Loading3 already has its bar.
    canvas->SetActive(shown);
    return canvas;
}

// As a scene of its own the canvas has nothing to lie above and shows at once, unlike the house's
// hidden copy with order 30.
void BuildColouringLoadingScene() { BuildColouringLoadingCanvas("LoadingCanvas", 0, true); }
