/*
 * Raises and lowers happiness on top of the shared meter. A request starts IncValue, which adds
 * its point at once and then holds incValueRunning as a lock; requests meanwhile are dropped, not
 * queued. The fall runs beside it in the base class's loop.
 */
#include "pet/PlayManager.h"

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/PetVocabulary.h"
#include "rooms/RoomManager.h"

using engine::PlayerPrefs;

namespace {
constexpr float kBonusEmptiedAfter = 0.5f;

void ShowPopup(bool shown) {
    if (engine::GameObject* p = Managers::Room ? Managers::Room->PlayPercantage : nullptr) p->SetActive(shown);
}
} // namespace

const char* PlayManager::MoodParameter() const { return PetVocabulary::kPlay; }

// This flushes the preferences only; the happiness value itself is put into them by
// PlayerManager::AutoSavePrefs.
void PlayManager::AfterFallStep() { PlayerPrefs::Save(); }

void PlayManager::OnEnable() {
    DecPlayValue();
    StartCoroutine(WaithforHapp(kBonusEmptiedAfter));
}

engine::Routine PlayManager::WaithforHapp(float time) {
    PlayerPrefs::SetFloat(PrefKeys::kValuePlay, 0.f);
    co_await engine::Seconds(time);
}

void PlayManager::IncPlayValue() {
    if (!incValueRunning) StartCoroutine(IncValue());
    // The fall ends by itself at zero, so a rise has to start it again. A fall already running
    // keeps its timing.
    if (!decValueRunning) DecPlayValue();
}

void PlayManager::DecPlayValue() {
    SetPercentageText();
    StartFall();
    PlayerPrefs::Save();
}

engine::Routine PlayManager::IncValue() {
    incValueRunning = true;
    // The point comes before the wait, so a short touch earns it too. At 100 the value becomes 101
    // and the text stays at "100 %".
    value += 1.f;
    SetSlider();
    ShowPopup(true);
    SetPercentageText();
    PlayerPrefs::Save();
    EarnPoint();
    co_await engine::Seconds(kLockSeconds);
    ShowPopup(false);
    incValueRunning = false;
}

const engine::MethodTable& PlayManager::Methods() const {
    // SetPercentageText is inherited but registered here, because NeedMeter has no table of its
    // own.
    static const engine::MethodTable table = engine::MethodTable::Of<PlayManager>(Behaviour::Methods())
                                                 .Add("IncPlayValue", &PlayManager::IncPlayValue)
                                                 .Add("DecPlayValue", &PlayManager::DecPlayValue)
                                                 .Add("SetPercentageText", &PlayManager::SetPercentageText);
    return table;
}
