/*
 * Keeps a start time and a flag and works out from game time whether the clip still runs.
 */
#include "engine/anim/Animation.h"

#include "engine/time/Time.h"

namespace engine {

bool Animation::Play() {
    if (clip.empty()) return false;
    playing_ = true;
    startedAt_ = Time::timeAsDouble();
    ++plays_;
    return true;
}

void Animation::Stop() { playing_ = false; }

// The flag stays set when the clip runs out; the time test alone ends it, so length 1 counts as
// over at exactly 1 second.
bool Animation::isPlaying() const { return playing_ && Time::timeAsDouble() - startedAt_ < length; }

} // namespace engine
