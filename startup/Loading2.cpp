/*
 * Sets portrait and hides the banner on waking, then begins the held load of the 2048 in Start and
 * advances it by one Step per frame.
 */
#include "startup/Loading2.h"

#include "base/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/ads/adsKovo.h"

using engine::Application;

namespace {
constexpr const char* kLogPassing = "ProdjeLoading";
} // namespace

void Loading2::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    engine::Log::Info(kLogPassing);
}

void Loading2::Start() { async.Begin(SceneIndex::k2048); }

void Loading2::Update() { async.Step(LoadBar); }
