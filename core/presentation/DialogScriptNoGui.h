#pragma once
#include "engine/core/Behaviour.h"

// A dialog left empty, without the interface pass: its start, opening and release do nothing.
class DialogScriptNoGui : public engine::Behaviour {
public:
    void Start() override {}
    void Open() {}
    void OnPointerUp(const engine::PointerEvent&) override {}
};
