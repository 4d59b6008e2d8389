#pragma once
#include <memory>
#include <string>

#include "base/LoaderFlags.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {
class Text;
class Image;
}
class adsKovo;

// The boot scene's loader: loads the house with its activation held while a percentage
// counts up, asks the host to continue, and lets the house in 0.1 s after the answer.
// Its flags (ShowSplash, Interstitial, mase, isFocus1) are the house's to read: LoadingFlags.
class Loading : public engine::Behaviour, public LoadingFlags {
public:

    void Awake() override;
    void Start() override;
    void Update() override;
    // The host's answer to "prikaziContinue".
    void nastaviContinueIzAS(const std::string& nesto);
    void OpenScene();
    engine::Routine Check();
    const engine::MethodTable& Methods() const override;

    bool focus = false;
    adsKovo* status = nullptr;
    engine::Text* text = nullptr;
    float counter = 0.f;
    engine::GameObject* LoadingGO = nullptr;
    engine::Image* LoadingBar = nullptr;
    engine::GameObject* ContinueBtn = nullptr;
    std::shared_ptr<engine::AsyncOperation> async;
    bool AdOk = false;
};
