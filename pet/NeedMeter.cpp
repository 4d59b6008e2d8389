/*
 * Lowers a need meter over time and mirrors it to the slider, the text and the pet's animator.
 * StartFall launches the DecValue loop, whose running flag keeps a second loop from draining the
 * same value; the virtual hooks let a meter hold the fall or act after a step.
 */
#include "pet/NeedMeter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pet/PlayerManager.h"

namespace {
constexpr float kMoodAtMost = 20.f;
constexpr const char* kPercent = " %";
} // namespace

void NeedMeter::SetPercentageText() {
    if (!percentageText) return;
    // Only the text is clamped: -0.6 reads "0 %" and 101 reads "100 %", while value keeps the real
    // number.
    const long shown = std::lround(std::clamp(value, 0.f, 100.f));
    percentageText->text = std::to_string(shown) + kPercent;
}

void NeedMeter::SetSlider() {
    if (slid) slid->SetValue(value);
}

void NeedMeter::Update() {
    if (!engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) return;
    const PlayerManager* player = Managers::Player;
    if (!player || !player->anim) return;
    player->anim->SetInteger(MoodParameter(), value <= kMoodAtMost && player->isAwake ? 1 : 0);
}

void NeedMeter::StartFall() {
    if (!decValueRunning) StartCoroutine(DecValue());
}

engine::Routine NeedMeter::DecValue() {
    decValueRunning = true;
    for (;;) {
        co_await engine::Seconds(decSpeed);
        if (!(value > 0.f)) break;
        // A held tick is skipped, not postponed: the next chance comes a full decSpeed later.
        if (FallHeld()) continue;
        value -= 1.f;
        SetSlider();
        SetPercentageText();
        AfterFallStep();
    }
    decValueRunning = false;
}

void NeedMeter::EarnPoint() {
    if (Managers::Level) Managers::Level->addXp(1.f);
}
