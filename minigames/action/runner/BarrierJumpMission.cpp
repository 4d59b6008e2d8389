/*
 * Counts barriers by probing a box under the runner on each update during a jump. The last barrier
 * found is remembered between updates, so one that stays in the box for several of them counts
 * once; a new run forgets it.
 */
#include "minigames/action/runner/BarrierJumpMission.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "minigames/action/runner/AllLaneObstacle.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/TrackManager.h"

using engine::Vector3;

const float* BarrierJumpMission::Targets() const {
    static const float t[4] = {20, 50, 75, 100};
    return t;
}

void BarrierJumpMission::RunStart(TrackManager&) { m_PreviousHit = nullptr; }

void BarrierJumpMission::Update(TrackManager& track) {
    CharacterInputController& controller = *track.characterController;
    if (!controller.isJumping()) return;
    static const Vector3 kSizeChange{-0.3f, 2.f, -0.3f};
    // A collider of 1 by 1 by 1 gives a box of 0.7 by 3 by 0.7. Its centre lies 1.5 below the
    // runner's position, so it reaches from there 3 down. The query is given half sizes.
    const Vector3 boxSize = controller.characterCollider->collider().size() + kSizeChange;
    const Vector3 center = controller.transform().position() - Vector3::up() * (boxSize.y * 0.5f);
    for (engine::Collider* c : engine::Physics::OverlapBox(center, boxSize * 0.5f, engine::Quaternion::identity(),
                                                           engine::Physics::kAllLayers, k_HitColliderCount)) {
        const AllLaneObstacle* obstacle = c->gameObject().GetComponent<AllLaneObstacle>();
        if (!obstacle) continue;
        if (obstacle != m_PreviousHit) progress += 1;
        m_PreviousHit = obstacle;
    }
}
