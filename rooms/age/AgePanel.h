#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// The other form of the age question: three years on a wheel turned by vertical drags of
// more than 20 pixels, the middle one (1950 to 2017) the answer; OK stores that year under
// "ageKolko" and turns child mode off.
class AgePanel : public engine::Behaviour {
public:
    static constexpr float kStepPixels = 20.f;
    static constexpr int kEarliest = 1950;
    static constexpr int kLatest = 2017;

    int ChildMode = 0;
    engine::Text *TextGore = nullptr, *TextSredina = nullptr, *TextDole = nullptr;
    int MovePosition = 0;  // not used
    float PozicijaMouse = 0.f;
    int Gore = 2001, Sredina = 2002, Dole = 2003;
    float tmp_axis = 0.f;

    void Start() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OkButton();
    void agePodesen() {}
    const engine::MethodTable& Methods() const override;

private:
    void ShowYears();
};
