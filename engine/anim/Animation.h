#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// The legacy one-clip animation: Play() plays its clip once from the start, for the
// clip's length in game time. Nothing moves headless; what was played is kept for
// tests and the driver.
class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(std::string clip, float length) : clip(std::move(clip)), length(length) {}
    // A copy has the clip, not the playing state.
    Animation(const Animation& o) : Behaviour(o), clip(o.clip), length(o.length) {}

    std::string clip;
    float length = 1.f;

    // False (nothing plays) without a clip.
    bool Play();
    void Stop();
    bool isPlaying() const;
    int playCount() const { return plays_; }

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int plays_ = 0;
};

} // namespace engine
