/*
 * Shows a portrait loading screen without the banner and loads scene 1: Start begins the load and
 * Update advances it with LoadBar.
 */
#include "core/Loading1.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "host/adsKovo.h"

using engine::Application;

void Loading1::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    // Build index 0 is the first scene of the build, so ShowLoading is false there and true in any
    // other scene.
    ShowLoading = engine::SceneManager::GetActiveScene().buildIndex != 0;
}

void Loading1::Start() { async.Begin(1); }

void Loading1::Update() { async.Step(LoadBar); }
