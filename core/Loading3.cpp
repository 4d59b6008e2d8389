/*
 * Shows a portrait loading screen without the banner and loads scene 10, with the same steps as
 * Loading2: Awake prepares, Start begins, Update advances.
 */
#include "core/Loading3.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/adsKovo.h"

using engine::Application;

namespace {
constexpr const char* kLogPassing = "ProdjeLoading";
constexpr int kScene = 10;
} // namespace

void Loading3::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    engine::Log::Info(kLogPassing);
}

void Loading3::Start() { async.Begin(kScene); }

void Loading3::Update() { async.Step(LoadBar); }
