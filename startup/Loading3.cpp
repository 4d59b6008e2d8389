/*
 * Sets portrait and hides the banner on waking, then begins the held load of the colouring book in
 * Start and advances it once in each Update.
 */
#include "startup/Loading3.h"

#include "base/SceneIndex.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/ads/adsKovo.h"

using engine::Application;

namespace {
constexpr const char* kLogPassing = "ProdjeLoading";
} // namespace

void Loading3::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    engine::Log::Info(kLogPassing);
}

void Loading3::Start() { async.Begin(SceneIndex::kColouringBook); }

void Loading3::Update() { async.Step(LoadBar); }
