#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
}
class TrackSegment;

// Something on the track that costs a life when the runner touches it. Spawn is called on
// the template: it places copies of itself on a segment.
class Obstacle : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> impactedSound;

    virtual void Spawn(TrackSegment& segment, float t) = 0;
    // The runner has hit it: its first legacy animation plays, and its impact sound.
    virtual void Impacted();

protected:
    // A copy of this template at `position`, turned by `rotation`, under the segment's
    // object root (world placement kept).
    engine::GameObject* MakeOn(TrackSegment& segment, const engine::Vector3& position, const engine::Quaternion& rotation) const;
    // A copy at `t` along the segment's path, turned as the path is there.
    engine::GameObject* MakeAt(TrackSegment& segment, float t) const;
    // Loops one of `clips`, drawn at random, on `audio` (nothing without either).
    static void LoopOneOf(engine::AudioSource* audio, const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};
