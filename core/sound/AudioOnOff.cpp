/*
 * Start turns the stored volume into `muted` and a matching sprite. Pressing and releasing only
 * change the look, while a completed click flips the listener's volume, the stored value and
 * `muted` together. These three must stay in step, since the sprites are chosen from `muted` and
 * the next start reads the stored value.
 */
#include "core/sound/AudioOnOff.h"

#include <string>

#include "base/PrefKeys.h"
#include "core/presentation/scene_start.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kVolumeLog = "-volume";
}

void AudioOnOff::Start() {
    scene_start::FitBackground();
    render = GetComponent<engine::SpriteRenderer>();
    // With nothing stored the default 1 applies, so the game starts with sound on.
    const int v = engine::PlayerPrefs::GetInt(PrefKeys::kVolume, 1);
    if (v <= 0) {
        muted = true;
        Show(volume_off_normal);
        engine::AudioListener::SetVolume(0.f);
    } else {
        muted = false;
        Show(volume_on_normal);
    }
    engine::Log::Info(std::to_string(v) + kVolumeLog);
}

void AudioOnOff::OnMouseDown() {
    if (!muted) {
        Show(volume_on_Pressed);
    } else {
        Show(volume_off_Pressed);
        PlayClick();
    }
}

// Restores the look that fits the current state, so a press that does not end as a click leaves no
// pressed sprite behind.
void AudioOnOff::OnMouseUp() { Show(muted ? volume_off_normal : volume_on_normal); }

void AudioOnOff::OnMouseUpAsButton() {
    if (muted) {
        // The listener is raised before the click is played further down, so the click that
        // confirms unmuting can be heard.
        engine::AudioListener::SetVolume(1.f);
        engine::PlayerPrefs::SetInt(PrefKeys::kVolume, 1);
        muted = false;
        PlayClick();
        Show(volume_on_normal);
    } else {
        engine::AudioListener::SetVolume(0.f);
        engine::PlayerPrefs::SetInt(PrefKeys::kVolume, 0);
        muted = true;
        Show(volume_off_normal);
    }
}

void AudioOnOff::Show(const SpritePtr& look) {
    // The renderer is optional: without one the switch still mutes and stores, only the picture is
    // missing.
    if (render) render->sprite = look;
}

void AudioOnOff::PlayClick() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}
