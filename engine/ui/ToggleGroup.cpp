/*
 * The group keeps plain pointers to its toggles and switches them through their own setters, so
 * their events and the last-one-on rule apply. Toggles register and unregister themselves, and
 * whichever side is destroyed first clears the other's reference.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Raised for the loop, since the last toggle still on would otherwise refuse to go off.
    allowSwitchOff = true;
    // A listener may join or leave the group during the loop, which would invalidate iteration
    // over toggles_ itself.
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list) {
        if (t == &on || !t->isOn()) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

ToggleGroup::~ToggleGroup() {
    // Keeps a toggle that outlives the group from calling Unregister on it later.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

} // namespace engine
