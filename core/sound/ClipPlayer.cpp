/*
 * One shared path for the click behaviours: check, load the clip, set the volume, play.
 */
#include "core/sound/ClipPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kNothingToPlay = ": no source or clip to play";
}

void ClipPlayer::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                      std::optional<float> volume, const std::string& owner) {
    // Checked before anything is touched, so a failed call leaves the source's clip and volume
    // alone.
    if (!source || !clip) {
        engine::Log::Warning("sound " + owner + kNothingToPlay);
        return;
    }
    source->SetClip(clip);
    // The volume stays on the source, so a later call without one plays at this level.
    if (volume) source->SetVolume(*volume);
    source->Play();
}
