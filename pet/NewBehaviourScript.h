#pragma once
#include "engine/core/Behaviour.h"

// A debug logger: each frame, the object's local x followed by "LokalnaPozicija".
class NewBehaviourScript : public engine::Behaviour {
public:
    void Update() override;
};
