/*
 * Turns vertical drags into steps of three neighbouring years and stores the middle one. A press
 * sets the anchor height, OnDrag measures from it and moves it after each step, and OkButton
 * passes the result on through AgeAnswer.
 */
#include "rooms/age/AgePanel.h"

#include <string>

#include "base/PrefKeys.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "rooms/age/AgeAnswer.h"

void AgePanel::Start() { ShowYears(); }

void AgePanel::ShowYears() {
    if (TextGore) TextGore->text = std::to_string(Gore);
    if (TextSredina) TextSredina->text = std::to_string(Sredina);
    if (TextDole) TextDole->text = std::to_string(Dole);
}

void AgePanel::OnPointerDown(const engine::PointerEvent& e) { PozicijaMouse = e.position.y; }

void AgePanel::OnPointerUp(const engine::PointerEvent&) { PozicijaMouse = 0.f; }

void AgePanel::OnDrag(const engine::PointerEvent& e) {
    const float d = e.position.y - PozicijaMouse;
    // Exactly 20 pixels is not enough. With the anchor at 100, a pointer at 121 can step; the
    // anchor then moves to 121 and the next upward step needs more than 141.
    if (!(d > kStepPixels || d < -kStepPixels)) return;
    // The axis gives the direction, while the distance above only decides whether a step is due.
    // The factor leaves the sign alone, so it does not affect the step.
    tmp_axis = engine::Input::GetAxis("Mouse Y") * 0.15f;
    int step = 0;
    // The bounds hold for Sredina: 2016 may still go up and 1951 may still go down, so the outer
    // years can reach 1949 and 2018.
    if (tmp_axis > 0 && Sredina >= kEarliest && Sredina <= kLatest - 1) step = 1;
    if (tmp_axis < 0 && Sredina >= kEarliest + 1 && Sredina <= kLatest) step = -1;
    if (step == 0) return;
    Gore += step;
    Sredina += step;
    Dole += step;
    ShowYears();
    PozicijaMouse = e.position.y;
    if (Managers::AudioUi) Managers::AudioUi->CloseFunc();
}

void AgePanel::OkButton() {
    AgeAnswer::PlayCurtain(gameObject().name());
    // AgeGenerator stores a difference of years under this same key, so the number's meaning
    // depends on which form wrote it.
    engine::PlayerPrefs::SetInt(PrefKeys::kAgeKolko, Sredina);  // the year itself
    AgeAnswer::SetChildMode(ChildMode, 0);
    AgeAnswer::HideQuestion();
    AgeAnswer::NextTutorialStep();
    if (Managers::AudioUi) Managers::AudioUi->ClickFunc();
}

const engine::MethodTable& AgePanel::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AgePanel>(Behaviour::Methods())
                                                 .Add("OkButton", &AgePanel::OkButton)
                                                 .Add("agePodesen", &AgePanel::agePodesen);
    return table;
}
