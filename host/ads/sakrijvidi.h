#pragma once
#include "engine/core/Behaviour.h"

// The banner frame's buttons in the house: they tell the advert manager that the banner
// went or came, as the host would.
//
// Log line: "sakrijvidi: no object Ads" when the advert manager's object is missing.
class sakrijvidi : public engine::Behaviour {
public:
    void SakrijBaner();
    void PrikaziBaner();
    const engine::MethodTable& Methods() const override;
};
