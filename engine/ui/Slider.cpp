/*
 * Value changes go through Set, which rejects NaN, applies the limits and raises the event only
 * for a real difference. Changing a limit or the whole-number switch sends the present value
 * through it again, and pointer input arrives there as a fraction of the range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The limits may be given in reverse: a minimum of 10 and a maximum of 0 still keep the value
    // between 0 and 10.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool sendCallback) {
    if (std::isnan(v)) {
        Log::Warning("Slider " + name() + ": value is not a number; it stays " + FloatToText(value_));
        return;
    }
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) {
        Log::Warning("Slider " + name() + ": minimum is not a number; ignored");
        return;
    }
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) {
        Log::Warning("Slider " + name() + ": maximum is not a number; ignored");
        return;
    }
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Limits that coincide leave no range to measure a fraction in.
    if (Mathf::Approximately(min_, max_)) return 0.f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->WorldRect();
    if (r.width <= 0.f) return;
    // On a rectangle starting at 100 and 200 wide, a pointer at 150 gives 0.25. A drag beyond
    // either end stops at that end's limit through Clamp.
    SetNormalizedValue((e.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e); }

void Slider::OnInstantiated(const CloneMap& map) { onValueChanged.Remap(map); }

} // namespace engine
