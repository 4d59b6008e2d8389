#pragma once
#include "engine/core/Behaviour.h"
#include "minigames/arcade/lines/LineColour.h"

// Wipes a colour's path on "UnistiPlave", "UnistiCrvene" or "UnistiZelene": its arrows
// are destroyed and the colour is no longer finished.
class FindAndDestroy : public engine::Behaviour {
public:
    static constexpr const char* kObject = "FindAndDestroy";
    void UnistiPlave() { Wipe(LineColour::Blue); }
    void UnistiCrvene() { Wipe(LineColour::Red); }
    void UnistiZelene() { Wipe(LineColour::Green); }
    static void Wipe(LineColour c);
    const engine::MethodTable& Methods() const override;
};
