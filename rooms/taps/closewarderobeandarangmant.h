#pragma once
#include "engine/core/Behaviour.h"

// The close button of the wardrobe and arrangement modes: leaves both.
class closewarderobeandarangmant : public engine::Behaviour {
public:
    void Close();
    const engine::MethodTable& Methods() const override;
};
