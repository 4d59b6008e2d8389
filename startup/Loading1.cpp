/*
 * Sets portrait, hides the banner and notes whether this is the boot scene, then drives a HeldLoad
 * of the house: Begin in Start, Step in each Update.
 */
#include "startup/Loading1.h"

#include "base/SceneIndex.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "host/ads/adsKovo.h"

using engine::Application;

void Loading1::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    adsKovo::HideBanner();
    ShowLoading = engine::SceneManager::GetActiveScene().buildIndex != SceneIndex::kBoot;
}

void Loading1::Start() { async.Begin(SceneIndex::kHouse); }

void Loading1::Update() { async.Step(LoadBar); }
