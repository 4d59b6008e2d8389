/*
 * Looks up the mixer group by name once, in Awake, and sends the object's audio source to it. The
 * music player and its mixer must be there by then, or the missing-group error is logged. Without
 * a source the component removes itself.
 */
#include "minigames/action/runner/AssignOutputChannel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/action/runner/MusicPlayer.h"

void AssignOutputChannel::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error("That object don't have any audio source, can't change it's output");
        engine::GameObject::Destroy(this);
        return;
    }
    MusicPlayer* music = MusicPlayer::instance();
    const auto groups = music && music->mixer ? music->mixer->FindMatchingGroups(mixerGroup)
                                              : std::vector<std::shared_ptr<engine::AudioMixerGroup>>{};
    if (groups.empty()) {
        engine::Log::Error("Could not find any group called " + mixerGroup);
        return;
    }
    // Only an exact name counts among the matches; if none is equal, the source keeps its output.
    for (const auto& g : groups)
        if (g->name() == mixerGroup) {
            source->SetOutputAudioMixerGroup(g);
            break;
        }
}
