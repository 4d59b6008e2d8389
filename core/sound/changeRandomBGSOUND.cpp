/*
 * Chooses once per start and does not change the music again while the scene runs.
 */
#include "core/sound/changeRandomBGSOUND.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"

namespace {
constexpr const char* kNothingToPlay = "music: nothing to play";
}

void changeRandomBGSOUND::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    // The empty check must come before the pick, which would otherwise get an upper bound of -1
    // and index an empty list.
    if (bgMusics.empty() || !source) {
        engine::Log::Warning(kNothingToPlay);
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(bgMusics.size()) - 1);
    source->SetClip(bgMusics[static_cast<std::size_t>(pick)]);
    source->Play();
}
