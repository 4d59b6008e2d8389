#pragma once
#include "engine/core/Behaviour.h"

// The first-run notice over the loadout: shown while the profile's notice flag is clear.
class LicenceDisplayer : public engine::Behaviour {
public:
    void Start() override;
    void Accepted();
    void Refuse();
    void Close();
    const engine::MethodTable& Methods() const override;
};
