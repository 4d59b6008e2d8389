/*
 * Stops BackSound and begins loading scene 1 whenever the object is enabled; Update advances the
 * load with LoadBar.
 */
#include "core/LoadinMain.h"

#include "engine/audio/AudioSource.h"

void LoadinMain::OnEnable() {
    if (BackSound) BackSound->Stop();
    async.Begin(1);
}

void LoadinMain::Update() { async.Step(LoadBar); }
