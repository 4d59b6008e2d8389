/*
 * Raises the meter one point at a time in a coroutine, shows each point, and closes a toilet visit
 * when the rise ends. IncWCValue is the way in, and incValueRunning keeps it from starting a
 * second rise beside a running one.
 */
#include "pet/WCManager.h"

#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "pet/PetVocabulary.h"
#include "rooms/RoomManager.h"

namespace {
constexpr float kFull = 100.f;

void ShowPopup(bool shown) {
    if (engine::GameObject* p = Managers::Room ? Managers::Room->WcPercantage : nullptr) p->SetActive(shown);
}

// The flush at the end of a toilet visit, on the room's sound source.
void Flush(RoomManager& room) {
    if (!room.GlobalAudioSource) return;
    room.GlobalAudioSource->SetClip(room.toiletFlush);
    room.GlobalAudioSource->Play();
}
} // namespace

const char* WCManager::MoodParameter() const { return PetVocabulary::kWC; }

void WCManager::Start() { incSpeed = kRiseSeconds; }

void WCManager::IncWCValue(float val) {
    // A running rise reads incValue at each step, so a new call moves its bound: at step 5, a call
    // with 3 ends the rise at the next check.
    incValue = val;
    if (!incValueRunning) rise_ = StartCoroutine(IncValue());
    SetPercentageText();
    if (!decValueRunning) DecWCValue();
}

void WCManager::DecWCValue() {
    SetSlider();
    SetPercentageText();
    StartFall();
}

void WCManager::StopRise() {
    if (rise_ != 0) StopCoroutine(rise_);
    rise_ = 0;
}

engine::Routine WCManager::IncValue() {
    incValueRunning = true;
    // The step starts at 0 and the bound is included: a bound of 3 adds 4 points, but only 2 from
    // a value of 98.
    for (int step = 0; static_cast<float>(step) <= incValue && value < kFull; ++step) {
        value += 1.f;
        SetSlider();
        SetPercentageText();
        ShowPopup(true);
        EarnPoint();
        co_await engine::Seconds(incSpeed);
        ShowPopup(false);
    }
    if (numberTwo) {
        // Cleared before goToWC, so the visit already counts as over when the room controller is
        // called.
        numberTwo = false;
        if (RoomManager* room = Managers::Room) {
            Flush(*room);
            room->goToWC();
        }
    }
    incValueRunning = false;
}

const engine::MethodTable& WCManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<WCManager>(Behaviour::Methods())
                                                 .Add("IncWCValue", &WCManager::IncWCValue)
                                                 .Add("DecWCValue", &WCManager::DecWCValue)
                                                 .Add("SetPercentageText", &WCManager::SetPercentageText);
    return table;
}
