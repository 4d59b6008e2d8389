/*
 * Raises the fullness meter point by point after a feeding and sees that the fall is running.
 * IncEatValue sets the bound and starts IncValue, which adds a point, refreshes the display and
 * waits before the next.
 */
#include "pet/EatManager.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "pet/PetVocabulary.h"
#include "rooms/RoomManager.h"

namespace {
constexpr float kFull = 100.f;

engine::GameObject* Popup() { return Managers::Room ? Managers::Room->EatPercantage : nullptr; }
void ShowPopup(bool shown) {
    if (engine::GameObject* p = Popup()) p->SetActive(shown);
}
} // namespace

const char* EatManager::MoodParameter() const { return PetVocabulary::kHungry; }

void EatManager::IncEatValue(int incVal) {
    // The id stays non-zero after a rise ends, so later feedings come this way too. By then
    // incValue is 0 and the new bound is just the food's value.
    if (incValueRoutine != 0) {
        if (incValue <= kFull) {
            // With a bound of 20, a food of 15 makes it 35, and the restarted count can add 36
            // more points.
            incValue += static_cast<float>(incVal);
            StopCoroutine(incValueRoutine);
            incValueRoutine = StartCoroutine(IncValue());
        }
    } else {
        incValue = static_cast<float>(incVal);
        incValueRoutine = StartCoroutine(IncValue());
    }
    if (!decValueRunning) DecEatValue();
}

void EatManager::DecEatValue() {
    SetSlider();
    SetPercentageText();
    StartFall();
}

engine::Routine EatManager::IncValue() {
    incValueRunning = true;
    // Step 0 adds a point as well, so a bound of 10 gives eleven points, unless the value reaches
    // 100 first and the rest is dropped.
    for (int step = 0; static_cast<float>(step) <= incValue && value < kFull; ++step) {
        value += 1.f;
        SetSlider();
        ShowPopup(true);
        SetPercentageText();
        EarnPoint();
        co_await engine::Seconds(incSpeed);
        ShowPopup(false);
    }
    incValue = 0.f;
    incValueRunning = false;
}

const engine::MethodTable& EatManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<EatManager>(Behaviour::Methods())
                                                 .Add("IncEatValue", &EatManager::IncEatValue)
                                                 .Add("DecEatValue", &EatManager::DecEatValue)
                                                 .Add("SetPercentageText", &EatManager::SetPercentageText);
    return table;
}
