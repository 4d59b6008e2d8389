/*
 * Gives obstacles their shared ways of placing copies and playing sounds: a Spawn can go through
 * MakeAt, which takes its place from the segment's path and hands over to MakeOn, and a hit ends
 * in Impacted.
 */
#include "minigames/action/runner/Obstacle.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::GameObject;

void Obstacle::Impacted() {
    if (auto* anim = gameObject().GetComponentInChildren<engine::Animation>()) anim->Play();
    auto* audio = GetComponent<engine::AudioSource>();
    // Looping is switched off because LoopOneOf may have left this same source looping; without an
    // impact sound that loop plays on.
    if (audio && impactedSound) {
        audio->Stop();
        audio->SetLoop(false);
        audio->SetClip(impactedSound);
        audio->Play();
    }
}

GameObject* Obstacle::MakeOn(TrackSegment& segment, const engine::Vector3& position, const engine::Quaternion& rotation) const {
    GameObject* o = GameObject::Instantiate(gameObject());
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    o->SetParent(segment.objectRoot, true);
    return o;
}

GameObject* Obstacle::MakeAt(TrackSegment& segment, float t) const {
    engine::Vector3 position;
    engine::Quaternion rotation;
    segment.GetPointAt(t, position, rotation);
    return MakeOn(segment, position, rotation);
}

void Obstacle::LoopOneOf(engine::AudioSource* audio, const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (!audio || clips.empty()) return;
    // With three clips the index is 0, 1 or 2; the check above keeps an empty list from being
    // indexed.
    audio->SetClip(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    audio->SetLoop(true);
    audio->Play();
}
