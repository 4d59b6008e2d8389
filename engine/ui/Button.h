#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button: a click (the pointer pressed and released over it) runs onClick while the
// button is interactable, enabled and shown.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Runs onClick as a click would; false (and nothing runs) when the button cannot be
    // pressed now.
    bool Click();

    void OnPointerClick(const PointerEvent& e) override;
    void OnInstantiated(const CloneMap& map) override;
};

} // namespace engine
