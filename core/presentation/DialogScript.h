#pragma once
#include "engine/core/Behaviour.h"

// A dialog left empty: its interface pass, its window and its opening do nothing.
class DialogScript : public engine::Behaviour {
public:
    void OnGUI() override {}
    void DialogWindow(int /*windowID*/) {}
    void Open() {}
};
