#include "minigames/action/runner/Obstacle.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::GameObject;

void Obstacle::Impacted() {
    if (auto* anim = gameObject().GetComponentInChildren<engine::Animation>()) anim->Play();
    auto* audio = GetComponent<engine::AudioSource>();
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
