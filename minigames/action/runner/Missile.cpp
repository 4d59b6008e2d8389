/*
 * Places a missile on a random lane and flies it towards the runner. Spawn records the segment it
 * belongs to; Update holds the missile still until the track is moving and that segment is second
 * in the list, then starts the animation and sound once.
 */
#include "minigames/action/runner/Missile.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::Random;

namespace {
constexpr const char* kDeath = "Death";
constexpr const char* kRun = "Run";
} // namespace

void Missile::Spawn(TrackSegment& segment, float t) {
    // The upper bound is exclusive, hence the + 1: the result is -1, 0 or 1.
    const int lane = Random::Range(k_LeftMostLaneIndex, k_RightMostLaneIndex + 1);
    engine::GameObject* o = MakeAt(segment, t);
    // Shifted before the half-turn, which would reverse right() and mirror the lanes.
    o->transform().SetPosition(o->transform().position() +
                               o->transform().right() * (static_cast<float>(lane) * segment.manager->laneOffset));
    // Facing the runner.
    o->transform().SetRotation(o->transform().rotation() * engine::Quaternion::AngleAxis(180.f, engine::Vector3::up()));
    o->GetComponent<Missile>()->m_OwnSegement = &segment;
}

void Missile::OnInstantiated(const engine::CloneMap& map) { animator = map.Map(animator); }

void Missile::Start() { m_Audio = GetComponent<engine::AudioSource>(); }

void Missile::Update() {
    if (!m_OwnSegement || !m_OwnSegement->manager) return;
    TrackManager& track = *m_OwnSegement->manager;
    if (!track.isMoving()) return;
    if (!m_IsMoving) {
        // Checked until the launch only; afterwards the missile keeps flying whatever place its
        // segment has in the list.
        const auto& ahead = track.segments();
        if (ahead.size() < 2 || ahead[1] != m_OwnSegement) return;
        if (animator) animator->SetTrigger(kRun);
        LoopOneOf(m_Audio, movingSound);
        m_IsMoving = true;
    }
    transform().SetPosition(transform().position() + transform().forward() * (k_Speed * engine::Time::deltaTime()));
}

void Missile::Impacted() {
    Obstacle::Impacted();
    if (animator) animator->SetTrigger(kDeath);
}
