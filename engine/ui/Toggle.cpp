/*
 * Clicks and setters meet in Set, which asks the group's rule before switching off and has the
 * group switch the others off after switching on. The toggle and its group point at each other, so
 * joining, copying and destruction keep both sides in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

// The copy joins its group once Instantiate has mapped it (OnInstantiated).
Toggle::Toggle(const Toggle& o) : Selectable(o), onValueChanged(o.onValueChanged), isOn_(o.isOn_), group_(o.group_) {}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool sendCallback) {
    // The last toggle on in a group that does not allow it stays on.
    if (!on && isOn_ && group_ && !group_->allowSwitchOff) {
        bool othersOn = false;
        for (const Toggle* t : group_->toggles())
            if (t != this && t->isOn()) othersOn = true;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    // Stored before the group is told: the others, on being switched off, look for another toggle
    // that is on and must find this one, or they would refuse.
    isOn_ = on;
    if (on && group_) group_->NotifyToggleOn(*this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (!group_) return;
    // Registration comes first so that the group's other toggles can see this one in the list when
    // they are asked to go off.
    group_->Register(*this);
    if (isOn_) group_->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnInstantiated(const CloneMap& map) {
    onValueChanged.Remap(map);
    ToggleGroup* g = group_ ? map.Map(group_) : nullptr;
    // Until here the copy holds the original's group without being registered there.
    group_ = nullptr;
    if (g) {
        group_ = g;
        g->Register(*this);
    }
}

Toggle::~Toggle() {
    if (group_) group_->Unregister(*this);
}

} // namespace engine
