#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Obstacle;
class TrackManager;

// A piece of track: a path through the points under `pathParent`, the places along it
// where obstacles stand, and the obstacles that may stand there.
class TrackSegment : public engine::Behaviour {
public:
    engine::GameObject* pathParent = nullptr;
    TrackManager* manager = nullptr;
    engine::GameObject* objectRoot = nullptr;
    engine::GameObject* collectibleTransform = nullptr;
    std::vector<Obstacle*> possibleObstacles;
    std::vector<float> obstaclePositions;

    float worldLength() const { return m_WorldLength; }

    // The place and turn at `t` (0 the entry, 1 the exit) along the path, in world space.
    void GetPointAt(float t, engine::Vector3& position, engine::Quaternion& rotation) const;
    void GetPointAtInWorldUnit(float distance, engine::Vector3& position, engine::Quaternion& rotation) const;
    // Gives its coins back to the pool and destroys the segment.
    void Cleanup();

    void OnEnable() override;
    void OnInstantiated(const engine::CloneMap& map) override;

    static constexpr const char* kObjectRootName = "ObjectRoot";
    static constexpr const char* kCollectiblesName = "Collectibles";

private:
    float m_WorldLength = 0;
};
