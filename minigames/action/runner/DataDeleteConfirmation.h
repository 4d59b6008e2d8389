#pragma once
#include "engine/core/Behaviour.h"

class LoadoutState;

// Asks before the runner's profile is started anew.
class DataDeleteConfirmation : public engine::Behaviour {
public:
    void Open(LoadoutState* owner);
    void Confirm();
    void Deny();
    void Close();
    const engine::MethodTable& Methods() const override;

private:
    LoadoutState* m_LoadoutState = nullptr;
};
