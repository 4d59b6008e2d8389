/*
 * Moves an obstacle from lane to lane along its own right axis while the track is moving. Spawn
 * ties the copy to its segment, Start takes the origin and speed from that segment's lane width,
 * and Update sets the position from the distance walked so far. A hit stops the walk for good.
 */
#include "minigames/action/runner/PatrollingObstacle.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::Random;

namespace {
constexpr const char* kSpeedRatio = "SpeedRatio";
constexpr const char* kDead = "Dead";

// The length of the clip the animator plays (its default state's before the first step).
float CurrentClipLength(const engine::Animator& a) {
    const auto& controller = a.runtimeAnimatorController();
    if (!controller) return 0.f;
    int state = controller->FindState(a.GetCurrentStateName());
    if (state < 0) state = controller->defaultState();
    return controller->states()[static_cast<std::size_t>(state)].length;
}
} // namespace

void PatrollingObstacle::Spawn(TrackSegment& segment, float t) {
    // The segment goes to the copy, not to this template; without one, Update does nothing.
    MakeAt(segment, t)->GetComponent<PatrollingObstacle>()->m_Segement = &segment;
}

void PatrollingObstacle::OnInstantiated(const engine::CloneMap& map) { animator = map.Map(animator); }

void PatrollingObstacle::Start() {
    m_Audio = GetComponent<engine::AudioSource>();
    LoopOneOf(m_Audio, patrollingSound);
    const float laneOffset = m_Segement && m_Segement->manager ? m_Segement->manager->laneOffset : 1.f;
    // Shifted one lane to the right, because Update only subtracts: the walk reaches from here to
    // two lane widths further left.
    m_OriginalPosition = transform().localPosition() + transform().right() * laneOffset;
    const float patrolTime = Random::Range(minTime, maxTime);
    // One patrol is there and back: a lane offset of 1.5 and 3 seconds give 1.5 * 2 * 2 / 3 = 2
    // units a second, which crosses the 3 units twice in that time.
    m_MaxSpeed = laneOffset * k_LaneOffsetToFullWidth * 2 / patrolTime;
    if (animator) animator->SetFloat(kSpeedRatio, CurrentClipLength(*animator) / patrolTime);
}

void PatrollingObstacle::Update() {
    if (!m_Moving || !m_Segement || !m_Segement->manager || !m_Segement->manager->isMoving()) return;
    const float laneOffset = m_Segement->manager->laneOffset;
    m_CurrentPos += engine::Time::deltaTime() * m_MaxSpeed;
    transform().SetLocalPosition(m_OriginalPosition -
                                 transform().right() * engine::Mathf::PingPong(m_CurrentPos, laneOffset * k_LaneOffsetToFullWidth));
}

void PatrollingObstacle::Impacted() {
    m_Moving = false;
    Obstacle::Impacted();
    if (animator) animator->SetTrigger(kDead);
}
