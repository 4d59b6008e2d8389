#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {
class Text;
class Image;
}
class adsKovo;

// The boot scene's loader: loads the house with its activation held while a percentage
// counts up, asks the host to continue, and lets the house in 0.1 s after the answer.
class Loading : public engine::Behaviour {
public:
    // Flags the house reads once it runs; they live as long as the app.
    static inline bool ShowSplash = false;
    static inline bool Interstitial = false;
    static inline bool mase = false;
    static inline bool isFocus1 = false;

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
