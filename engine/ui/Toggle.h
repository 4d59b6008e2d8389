#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// A switch that a click flips while it is interactable. onValueChanged runs with the new
// value whenever isOn changes (unless set without notice).
class Toggle : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    ~Toggle() override;

    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_; }
    // Joins `group` (or leaves any group for none); when this one is on, the group's others go off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& e) override;
    void OnInstantiated(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);

    bool isOn_ = true;
    ToggleGroup* group_ = nullptr;
};

} // namespace engine
