/*
 * Handles the end of a run through methods called by name. DajPare1 chooses between the
 * double-coins offer and the game-over object, gledajVideoZaDupliCoins starts the video and the
 * routine for the thanks panel, and Odgledano pays the reward. The names in the table must match
 * those used by senders and by StartCoroutine.
 */
#include "minigames/action/bird/DajPare.h"

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/arcade/hub/GameOverPattern.h"

namespace {
constexpr const char* kLogNoVideo = "nemavideo";
constexpr const char* kLogNoCandies = "CandyScore.scoreCandy = 0";
constexpr const char* kLogWatch = "!!! DOUBLE COINS CLICKED !!!";
} // namespace

void DajPare::DajPare1() {
    if (!adsKovo::IMA_rewardVideo) {
        engine::Log::Info(kLogNoVideo);
        GameOverPattern::Show(GameOverObject);
    } else if (CandyScore::scoreCandy > 0) {
        GameOverPattern::Show(DoubleCoins);
        GameOverPattern::Hide({GameOverObject, Thanksforwatching});
    } else {
        engine::Log::Info(kLogNoCandies);
        GameOverPattern::Show(GameOverObject);
    }
}

void DajPare::gledajVideoZaDupliCoins() {
    engine::Log::Info(kLogWatch);
    // Hidden before the video starts, so the offer cannot be clicked a second time meanwhile.
    GameOverPattern::Hide({DoubleCoins});
    adsKovo::ShowRewardVide0(kVideoPosition);
    StartCoroutine("izbaciPanel");
}

engine::Routine DajPare::izbaciPanel() { return GameOverPattern::ThanksLater(Thanksforwatching); }

void DajPare::Odgledano() {
    // AddPoint has already paid each candy once, so adding the run's total doubles it: 40 coins,
    // 12 of them from this run, become 52.
    CandyScore::NoviNovac = Currency::Add(CandyScore::NoviNovac, CandyScore::scoreCandy);
    engine::PlayerPrefs::SetInt(PrefKeys::kScoreNovi, CandyScore::NoviNovac);
    // Written out at once, so the reward is kept if the app ends soon after.
    engine::PlayerPrefs::Save();
    GameOverPattern::Hide({DoubleCoins});
    GameOverPattern::Show(Thanksforwatching);
    GameOverPattern::ReportReward(kRewardEvent);
}

void DajPare::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void DajPare::Reset() {
    engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdPlay));
    // The heading and the waiting pickup are statics, which loading a scene does not reset.
    BirdMove::ResetRun();
}

const engine::MethodTable& DajPare::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DajPare>(Behaviour::Methods())
                                                 .Add(kDajPare1, &DajPare::DajPare1)
                                                 .Add("gledajVideoZaDupliCoins", &DajPare::gledajVideoZaDupliCoins)
                                                 .Add("Odgledano", &DajPare::Odgledano)
                                                 .Add("ZoviReklamu", &DajPare::ZoviReklamu)
                                                 .Add("Reset", &DajPare::Reset)
                                                 .AddRoutine("izbaciPanel", &DajPare::izbaciPanel);
    return table;
}
