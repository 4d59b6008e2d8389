#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

// The buy button of a locked bird's tile: with enough candies the bird is bought and the
// list is built again in the next frame; without, the button turns red and the
// short-balance clip plays.
//
// Log lines: "Unlocked<bird>=<stored value>" (bought), "trn<bird>" (every click).
class SelectGFX : public engine::Behaviour {
public:
    static constexpr const char* kPlayer = "init";
    std::shared_ptr<engine::AudioClip> NoCandies;

    void OnMouseUpAsButton() override;
};
