#pragma once
#include "field/FieldDrag.h"

namespace engine {
class Animator;
}

// The field's sickle (tag "srp"), dragged over a ripe plot to harvest it. Its holder plays
// "KucicaAnimacija" at the press and "KadVraca" at the release, when the harvested-produce
// slots are stored.
class DragSrp : public FieldDrag {
public:
    engine::Animator* Kucica = nullptr;

    static constexpr const char* kKucicaAnimacija = "KucicaAnimacija";
    static constexpr const char* kKadVraca = "KadVraca";

protected:
    bool Grab() override;
    void Releasing() override;
};
