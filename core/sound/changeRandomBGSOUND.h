#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

// A scene's background music: at start one of its clips, picked at random, plays on its
// own source. The pick runs up to but not including the last clip, so of n clips only the
// first n - 1 are ever heard (a single clip plays).
//
// Log line: "music: nothing to play" (no clips or no source).
class changeRandomBGSOUND : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> bgMusics;
    void Start() override;
};
