#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Moves an obstacle of the donut game (tagged "protivnik") left toward the marker
// "PreprekaGranica" while a run is on, at most `speed` a second.
class MovePrepreka : public engine::Behaviour {
public:
    static constexpr const char* kTag = "protivnik";
    static constexpr const char* kTarget = "PreprekaGranica";

    engine::GameObject* target = nullptr;
    float speed = 3.f;

    void Start() override;
    void Update() override;

protected:
    // Whether it moves now.
    virtual bool Moving() const;
    virtual const char* TargetName() const { return kTarget; }
};
