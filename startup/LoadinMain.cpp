/*
 * Begins the load on enabling rather than in Start, so each re-enabling begins another.
 */
#include "startup/LoadinMain.h"

#include "base/SceneIndex.h"
#include "engine/audio/AudioSource.h"

void LoadinMain::OnEnable() {
    if (BackSound) BackSound->Stop();
    async.Begin(SceneIndex::kHouse);
}

void LoadinMain::Update() { async.Step(LoadBar); }
