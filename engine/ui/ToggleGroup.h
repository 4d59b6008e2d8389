#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on: turning one on turns the others off. Unless
// switching off is allowed, the toggle that is on cannot be turned off by itself.
class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}  // copies start with no toggles
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // `on` was turned on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle& on, bool sendCallback);

    std::vector<Toggle*> toggles_;
};

} // namespace engine
