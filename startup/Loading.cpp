/*
 * Keeps the loaded house from activating until a percentage has counted up and the host has been
 * asked. Start begins the load, Update counts and then starts Check once, and Check calls the
 * host. The host's answer, or a failed call, leads to OpenScene, which releases the activation.
 */
#include "startup/Loading.h"

#include "base/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/ads/adsKovo.h"

using engine::Application;

namespace {
constexpr const char* kLogCall1 = "1    Call prikaziContinue!!!!!";
constexpr const char* kLogCall2 = "2    Call prikaziContinue!!!!!";
constexpr const char* kLogBack = "3    Vrati iz AS!!!!!";
constexpr const char* kLogNext = "4    Next Scene!!!!!";
constexpr const char* kLogNoAnswer = "prikaziContinue failed, opening the house";
constexpr float kCountStep = 0.6f;
constexpr float kCountEnd = 99.4f;
} // namespace

void Loading::Awake() {
    isFocus1 = true;
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    Interstitial = false;
    mase = true;
    ShowSplash = engine::SceneManager::GetActiveScene().buildIndex == SceneIndex::kBoot;
}

void Loading::Start() {
    async = engine::SceneManager::LoadSceneAsync(SceneIndex::kHouse);
    async->SetAllowSceneActivation(false);
    counter = 1.f;
    AdOk = false;
    if (LoadingGO) LoadingGO->SetActive(true);
    if (ContinueBtn) ContinueBtn->SetActive(false);
    adsKovo::HideBanner();
}

void Loading::Update() {
    // The count goes by frames, not by the load's progress: from 1 in steps of 0.6 it takes about
    // 164 updates to reach 99.4, and the text ends near 99%. AdOk then keeps the branch below from
    // starting Check again on later frames.
    if (counter < kCountEnd) {
        counter += kCountStep;
        if (text) text->text = std::to_string(engine::Mathf::RoundToInt(counter)) + "%";
    } else if (!AdOk) {
        adsKovo::HideBanner();
        AdOk = true;
        if (text) text->gameObject().SetActive(false);
        StartCoroutine("Check");
    }
}

engine::Routine Loading::Check() {
    co_await engine::Seconds(0.1);
    if (Application::isEditor() && ContinueBtn) ContinueBtn->SetActive(true);
    adsKovo::HideBanner();
    if (LoadingGO) LoadingGO->SetActive(false);
    engine::Log::Info(kLogCall1);
    // The call is made only on a device, and false from it means failure. After a successful call
    // the coroutine just ends, and the house stays held until OpenScene runs.
    if (Application::isDevice() && !HostCall::Call(HostProtocol::kPrikaziContinue, {HostProtocol::kNoValue})) {
        // No answer will come to let the house in: it opens at once.
        engine::Log::Warning(kLogNoAnswer);
        OpenScene();
        co_return;
    }
    engine::Log::Info(kLogCall2);
}

void Loading::nastaviContinueIzAS(const std::string&) {
    engine::Log::Info(kLogBack);
    Invoke("OpenScene", 0.1f);
}

void Loading::OpenScene() {
    if (async) async->SetAllowSceneActivation(true);
    engine::Log::Info(kLogNext);
}

// Invoke and StartCoroutine use the strings "OpenScene" and "Check", so a renamed method needs its
// string changed in both places.
const engine::MethodTable& Loading::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Loading>()
                                                 .Add(HostProtocol::kNastaviContinueIzAS, &Loading::nastaviContinueIzAS)
                                                 .Add("OpenScene", &Loading::OpenScene)
                                                 .AddRoutine("Check", &Loading::Check);
    return table;
}
