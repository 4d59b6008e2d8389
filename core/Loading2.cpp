/*
 * Shows a portrait loading screen without the banner and loads scene 12: Awake prepares the
 * screen, Start begins the load and Update advances it with LoadBar.
 */
#include "core/Loading2.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/adsKovo.h"

using engine::Application;

namespace {
constexpr const char* kLogPassing = "ProdjeLoading";
constexpr int kScene = 12;
} // namespace

void Loading2::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    engine::Log::Info(kLogPassing);
}

void Loading2::Start() { async.Begin(kScene); }

void Loading2::Update() { async.Step(LoadBar); }
