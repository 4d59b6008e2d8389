/*
 * Runs a wall's touch in a fixed order: Touched() sets the direction and the spikes, the score
 * rises, then a pickup may be placed. The subclasses supply the steps that differ between the
 * walls, while the pattern maker and the put-back routine are common.
 */
#include "minigames/action/bird/SideWall.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/Score.h"

namespace {
constexpr float kLowPitch = 0.8f, kHighPitch = 1.2f;
constexpr float kPutBackAfter = 0.5f;
} // namespace

void SideWall::Start() { niz.fill(0); }

// `places` must not exceed kPatternSize, since the swaps index the array up to it.
void SideWall::MakePattern(std::array<int, kPatternSize>& pattern, int score, int places) {
    // From score 200 on the level would pass the pattern's length.
    BirdMove::nivo = std::min(score / 4 + 1, kPatternSize);
    pattern.fill(0);
    std::fill_n(pattern.begin(), BirdMove::nivo, 1);
    // With 11 places and a score of 40 the level is 11 and would fill them all; clearing one entry
    // leaves ten spikes.
    if (BirdMove::nivo >= places) pattern[0] = 0;
    // Swapping only among the first `places` entries keeps the number of spikes there, and so the
    // gap, unchanged.
    for (int i = 0; i < kShuffles; ++i) {
        const int a = engine::Random::Range(0, places);
        const int b = engine::Random::Range(0, places);
        std::swap(pattern[static_cast<std::size_t>(a)], pattern[static_cast<std::size_t>(b)]);
    }
}

void SideWall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(BirdMove::kTag)) {
        // Must precede AddPoint(): leftScript builds its pattern from the score before this point.
        Touched();
        if (auto* sound = GetComponent<engine::AudioSource>()) {
            sound->Play();
            sound->SetPitch(engine::Random::Range(kLowPitch, kHighPitch));
        }
        Score::AddPoint();
        PlacePickup();
    }
    RetractBehind();
}

engine::GameObject* SideWall::Place(const engine::GameObject& pickup, engine::Vector3 at) {
    pos = at;
    engine::GameObject* copy = engine::GameObject::Instantiate(pickup, candyP);
    copy->transform().SetPosition(at);
    copy->transform().SetRotation(engine::Quaternion::identity());
    StartCoroutine(PutBack(copy, at));
    tmp = copy;
    return copy;
}

engine::Routine SideWall::PutBack(engine::GameObject* pickup, engine::Vector3 at) {
    // The bird may catch the pickup during the wait, so the raw pointer is not used after it.
    const engine::ObjectRef ref(pickup);
    co_await engine::Seconds(kPutBackAfter);
    if (engine::GameObject* o = ref.get()) o->transform().SetPosition(at);
}
