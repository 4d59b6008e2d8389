/*
 * Starts a scene load with its activation held and frees it from Step, which does nothing before
 * Begin and still frees it without a bar.
 */
#include "startup/HeldLoad.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

void HeldLoad::Begin(int buildIndex) {
    async_ = engine::SceneManager::LoadSceneAsync(buildIndex);
    async_->SetAllowSceneActivation(false);
}

void HeldLoad::Step(engine::Image* bar) {
    if (!async_) return;
    if (bar) bar->SetFillAmount(bar->fillAmount() + async_->progress());
    if (async_->progress() >= 0.9f) async_->SetAllowSceneActivation(true);
}
