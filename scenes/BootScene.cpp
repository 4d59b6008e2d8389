#include "scenes/BootScene.h"

#include "base/ObjectNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/HostProtocol.h"
#include "host/ads/adsKovo.h"
#include "host/store/Purchaser.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "scenes/SceneKit.h"
#include "startup/Loading.h"

using engine::GameObject;

void BuildBootScene() {
    // The mini-games' coin hand-over lives for the whole run of the app.
    GameObject* hub = GameObject::Create(ObjectNames::kMiniGameHub);
    hub->AddComponent<Moneyyy>();
    GameObject::DontDestroyOnLoad(hub);

    // The adverts and the store packs: the host answers this object by name, for the
    // whole run of the app.
    GameObject* ads = GameObject::Create(ObjectNames::kAds);
    ads->AddComponent<adsKovo>();
    ads->AddComponent<Purchaser>();

    GameObject* canvas = SceneKit::Canvas("LoadingCanvas");
    engine::Image* picture = SceneKit::Picture("LoadingGO", canvas, {0, 0}, {1080, 1920}, "Loading/Background");
    engine::Text* percent = SceneKit::Label("LoadingText", canvas, {0, -600});
    engine::Button* cont = SceneKit::Button("ContinueBtn", canvas, {0, -800});
    SceneKit::Label("Text", &cont->gameObject(), {0, 0}, "Continue");

    GameObject* loader = GameObject::Create(ObjectNames::kLoading);
    auto& loading = loader->AddComponent<Loading>();
    loading.text = percent;
    loading.LoadingGO = &picture->gameObject();
    loading.ContinueBtn = &cont->gameObject();
    // In the development environment the Continue button stands in for the host's answer.
    cont->onClick.AddListener(loader, HostProtocol::kNastaviContinueIzAS, std::string());
}
