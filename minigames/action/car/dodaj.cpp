/*
 * Sorts what the car touches by tag and applies it: "+1" objects raise the speed, coins and
 * diamonds are credited, and an enemy car leads to the game over or the continue offer. While the
 * offer is open the game clock stands still; Odgledano swaps it for the continue panel, and
 * Continue starts the clock again. The speeds and the coin counts are statics of CarControl and
 * PutSkripta, which the road and the oncoming objects read too.
 */
#include "minigames/action/car/dodaj.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/action/car/Kretnja.h"
#include "minigames/action/car/PutSkripta.h"
#include "core/sound/audioManager.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr const char* kLogVideo = "GAMEOVER VIDEOOO!!!!!";

// The road's speed and the engine's pitch from the 11th, 21st and 31st "+1" on.
struct Gear {
    int from;
    float road, pitch;
};
// Highest threshold first, because SpeedUp stops at the first gear reached: at 25 the entry for 31
// is skipped and 21 applies, giving road 1 and pitch 1.4. Below 11 none applies and both stay as
// they were.
constexpr Gear kGears[] = {{31, 1.5f, 1.8f}, {21, 1.f, 1.4f}, {11, 0.7f, 1.1f}};
} // namespace

void dodaj::Awake() { diamant = 0; }

void dodaj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (CarControl::Wrecked) return;
    GameObject& o = other.gameObject();
    if (o.CompareTag(CarControl::kPlusTag))
        SpeedUp();
    else if (o.CompareTag(CarControl::kEnemyTag))
        Crash(o);
    else if (o.CompareTag(CarControl::kCoinTag))
        PickCoin(o);
    else if (o.CompareTag(CarControl::kDiamondTag))
        PickDiamond(o);
}

void dodaj::SpeedUp() {
    // Raised at every "+1", apart from the gears: ten of them take a speed of 3 to 5.
    CarControl::SpeedPr += kSpeedStep;
    CarControl::plusjedan += 1;
    for (const Gear& g : kGears) {
        if (CarControl::plusjedan < g.from) continue;
        PutSkripta::Speed = g.road;
        if (GameObject* sound = GameObject::Find(audioManager::kObject))
            if (auto* source = sound->GetComponent<engine::AudioSource>()) source->SetPitch(g.pitch);
        break;
    }
}

void dodaj::Crash(GameObject& enemy) {
    // The enemy goes in both cases, so a continued run does not start again inside it, and its
    // successor is already called up.
    Kretnja::Remove(enemy);
    if (adsKovo::IMA_rewardVideo) {
        // With the time scale at 0 the frame time is 0 too, so the oncoming objects stay where
        // they are until Continue sets it back to 1.
        engine::Time::SetTimeScale(0.f);
        GameOverPattern::Show(VideoReward);
    } else {
        GameObject::SendMessageTo(CarControl::kObject, CarControl::kGameOver);
    }
}

void dodaj::PickCoin(GameObject& coin) {
    if (Novcic) Novcic->Play();
    CarControl::CoinBroji += 1;
    Kretnja::Remove(coin);
    CarControl::dodajNovac = Currency::Add(CarControl::dodajNovac, 1);
    PlayerPrefs::SetInt(PrefKeys::kDodajNovac, CarControl::dodajNovac);
}

void dodaj::PickDiamond(GameObject& diamond) {
    if (Novcic) Novcic->Play();
    Kretnja::Remove(diamond);
    diamant += 1;
    if (Diamanti) Diamanti->text = std::to_string(diamant);
    // The stored total is read back and raised by one, while `diamant` counts only the pickups
    // since Awake and is what the text shows.
    PlayerPrefs::SetInt(PrefKeys::kDiamantMini, Currency::Add(PlayerPrefs::GetInt(PrefKeys::kDiamantMini, 0), 1));
}

void dodaj::PrikaziVideo() {
    adsKovo::ShowRewardVide0(kVideoPosition);
    engine::Log::Info(kLogVideo);
}

void dodaj::Odgledano() {
    // A video reported after the offer was declined finds the car wrecked: nothing to go on.
    if (CarControl::Wrecked) return;
    // The clock is still stopped here; the run goes on only once Continue is called.
    GameOverPattern::Show(ContinueVideo);
    GameOverPattern::Show(VideoReward, false);
    GameOverPattern::ReportReward(kRewardEvent);
}

void dodaj::Continue() {
    engine::Time::SetTimeScale(1.f);
    GameOverPattern::Show(ContinueVideo, false);
}

void dodaj::CloseWatch() { GameOverPattern::Show(VideoReward, false); }

const engine::MethodTable& dodaj::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<dodaj>(Behaviour::Methods())
                                                 .Add("PrikaziVideo", &dodaj::PrikaziVideo)
                                                 .Add("Odgledano", &dodaj::Odgledano)
                                                 .Add("Continue", &dodaj::Continue)
                                                 .Add("CloseWatch", &dodaj::CloseWatch);
    return table;
}
