#pragma once
#include "engine/core/Behaviour.h"

// A field plot's speed-up panel; it grows with the field.
class GasiPanelTime : public engine::Behaviour {
public:
    // The plot whose speed-up video was asked for last ("HranaUbrzaj"); nothing clears it.
    static int VremeReklama;
};
