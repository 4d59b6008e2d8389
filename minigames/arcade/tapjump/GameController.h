#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

// Tap and jump's spawner: a new pair of bars higher up each time the ball has climbed 6
// units more, and a background colour drawn at start (never the last of the list).
class GameController : public engine::Behaviour {
public:
    static constexpr float kClimbPerGroup = 6.f;
    static constexpr float kGroupX = -3.f;

    engine::GameObject* barGroup = nullptr;
    float distanceBetweenBarGroups = 5.f;
    engine::Transform* playerTransform = nullptr;
    std::vector<engine::Color> colors;
    float lastPlayerPosition = 0.f;
    int groupIndex = 1;

    void Start() override;
    void Update() override;

    void Exit();
    void createNewGroup();

    const engine::MethodTable& Methods() const override;
};
