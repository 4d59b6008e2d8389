#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue, kept inside them (and whole when wholeNumbers is
// on). onValueChanged runs with the new value whenever it changes (unless set without
// notice), also when a new limit moves it. While interactable, pressing or dragging along
// the slider's rectangle sets the value from the pointer's place, left to right.
class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    // A value that is not a number is logged and ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the way from minValue to maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnInstantiated(const CloneMap& map) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool sendCallback);
    void SetFromPointer(const PointerEvent& e);

    float min_ = 0.f;
    float max_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
};

} // namespace engine
