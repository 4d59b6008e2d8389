/*
 * Runs the car game from start panel to wreck. StartPlay resets the counters, draws the lanes and
 * spawns the first rival; Create, called by name, spawns the later ones. Levo and Desno only
 * change the lane index PozMain, and Update slides the car toward that lane. GameOver sets
 * Wrecked, which blocks further steering, and starts the Explode coroutine, which stops the road,
 * shows the explosion and then the panel. From there the player restarts the scene or leaves it.
 */
#include "minigames/action/car/CarControl.h"

#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"
#include "minigames/action/car/PutSkripta.h"
#include "core/sound/audioManager.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Random;
using engine::Time;

namespace {
constexpr const char* kLogDiamond = "DajDijamantttttttt";

void Show(GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
bool Shown(const GameObject* o) { return GameOverPattern::Shown(o); }
} // namespace

void CarControl::Awake() {
    CanPlay = false;
    Wrecked = false;
}

// Sets up a round: saved coins are read back, the round's own counters start from zero, and the
// car is put straight into its drawn lane instead of sliding there.
void CarControl::StartPlay() {
    CanPlay = true;
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    Smoke(true);
    dodajNovac = PlayerPrefs::GetInt(PrefKeys::kDodajNovac, 0);
    CoinBroji = 0;
    plusjedan = 0;
    SpeedPr = kStartSpeed;
    Show(Eksplodiren, false);
    Show(GameOverPanel, false);
    const int lanes = static_cast<int>(ProtivniciPozicija.size());
    PozMain = Draw(0, static_cast<int>(Pozicija.size()));
    PozProtivnik = Draw(0, lanes);
    // The first rival comes from the first kFirstTemplates templates, while Create draws from a
    // wider range.
    Protivnik = Draw(0, kFirstTemplates);
    Spawn(Protivnik, PozProtivnik);
    // With no lanes set up this fails even for index 0, and the car stays where it is.
    if (MainCar && PozMain < static_cast<int>(Pozicija.size())) {
        const engine::Vector2 lane = Pozicija[PozMain];
        MainCar->transform().SetPosition({lane.x, lane.y, MainCar->transform().position().z});
    }
    Show(StartPanel, false);
    GameObject::SendMessageTo(audioManager::kObject, audioManager::kCallSound);
}

void CarControl::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // On the game-over screen the back key shows the advert and starts again; at other times
        // it leaves the game.
        if (Shown(GameOverPanel)) {
            Show(GameOverPanel, false);
            ZoviReklamu();
            Restart();
        } else {
            Leave();
        }
    }
    if (MainCar && PozMain >= 0 && PozMain < static_cast<int>(Pozicija.size())) {
        const engine::Vector3 at = MainCar->transform().position();
        const engine::Vector3 lane{Pozicija[PozMain].x, Pozicija[PozMain].y, at.z};
        // Moves at most Speed times the frame time and stops exactly on the lane, so a lane change
        // is a slide without overshoot. The car keeps its own z.
        MainCar->transform().SetPosition(engine::Vector3::MoveTowards(at, lane, Speed * Time::deltaTime()));
    }
    if (Coin) Coin->text = std::to_string(CoinBroji);
    if (Dim && MainCar) {
        const engine::Vector3 at = Dim->transform().position();
        // The smoke follows the car in x only; its height is fixed and its z is its own.
        Dim->transform().SetPosition({MainCar->transform().position().x + kSmokeDx, kSmokeY, at.z});
    }
}

// Counterpart of the read in StartPlay: the coins are held in dodajNovac and written back when
// this object goes.
void CarControl::OnDestroy() { PlayerPrefs::SetInt(PrefKeys::kDodajNovac, dodajNovac); }

void CarControl::Levo() { ChangeLane(-1); }
void CarControl::Desno() { ChangeLane(+1); }

// Shared by both directions. A step past either edge is ignored without a sound: with three lanes,
// going right from index 2 gives 3, above the last index, and PozMain stays 2.
void CarControl::ChangeLane(int by) {
    if (Wrecked) return;
    const int to = PozMain + by;
    if (to < 0 || to > static_cast<int>(Pozicija.size()) - 1) return;
    PozMain = to;
    if (auto* source = GetComponent<engine::AudioSource>()) {
        // A new random pitch each time keeps repeated turns from sounding alike.
        source->SetPitch(Random::Range(kLowPitch, kHighPitch));
        if (skretanje) source->PlayOneShot(skretanje);
    }
}

// Draws a spawn point and a template, then spawns the rival. A diamond has to pass a second draw,
// where only 1 keeps it; otherwise an ordinary template takes its place, which makes diamonds
// rarer than the first draw alone would.
void CarControl::Create() {
    PozProtivnik = Draw(0, static_cast<int>(ProtivniciPozicija.size()));
    Protivnik = Draw(0, kDiamondTemplate + 1);
    if (Protivnik == kDiamondTemplate) {
        BrojBiraj = Draw(0, 3);
        if (BrojBiraj == 1) {
            Protivnik = kDiamondTemplate;
            engine::Log::Info(kLogDiamond);
        } else {
            Protivnik = Draw(0, kOrdinaryTemplates);
        }
    }
    Spawn(Protivnik, PozProtivnik);
}

// An index out of range or an empty template slot spawns nothing, so callers can pass their draws
// unchecked.
void CarControl::Spawn(int templateIndex, int spawnPoint) {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(Protivnici.size()) || !Protivnici[templateIndex]) return;
    if (spawnPoint < 0 || spawnPoint >= static_cast<int>(ProtivniciPozicija.size())) return;
    GameObject* copy = GameObject::Instantiate(*Protivnici[templateIndex]);
    const engine::Vector2 at = ProtivniciPozicija[spawnPoint];
    copy->transform().SetPosition({at.x, at.y, 0});
    copy->transform().SetRotation(engine::Quaternion::identity());
}

void CarControl::Smoke(bool on) {
    if (!Dim) return;
    if (auto* smoke = Dim->GetComponent<engine::ParticleSystem>()) smoke->emission.enabled = on;
}

// Wrecked lets only the first call through, so several crashes in a row still start a single
// Explode.
void CarControl::GameOver() {
    if (Wrecked) return;
    Wrecked = true;
    StartCoroutine(Explode());
}

// Plays the wreck in three steps with a wait before the second and third. Everything up to the
// first wait stops the game: smoke, sound, the two Show calls, and both speeds.
engine::Routine CarControl::Explode() {
    Smoke(false);
    GameObject::SendMessageTo(audioManager::kObject, audioManager::kStop);
    GameObject::SendMessageTo(audioManager::kObject, audioManager::kBoom1);
    if (kola) kola->SetEnabled(false);
    Show(Crveno, false);
    Show(Plavo, false);
    SpeedPr = 0.f;
    if (MainCar)
        if (auto* sprite = MainCar->GetComponent<engine::SpriteRenderer>()) sprite->sprite = Trans;
    PutSkripta::Speed = 0.f;
    Show(Eksplodiren, true);

    co_await engine::Seconds(kExplosionDelay);
    // Kept as a reference rather than a bare pointer, because the copy is used again only after
    // another wait.
    engine::ObjectRef explosion;
    if (!Eskplozija.empty() && MainCar) {
        Ekslplozijabroj = Random::Range(0, static_cast<int>(Eskplozija.size()));
        if (GameObject* made = Eskplozija[Ekslplozijabroj]) {
            GameObject* copy = GameObject::Instantiate(*made);
            copy->transform().SetPosition(MainCar->transform().position());
            copy->transform().SetRotation(engine::Quaternion::identity());
            // As a child of the car, the explosion stays with it.
            copy->SetParent(MainCar);
            explosion = engine::ObjectRef(copy);
        }
    }

    co_await engine::Seconds(kPanelDelay);
    Show(GameOverPanel, true);
    // The explosion is hidden as the panel comes up.
    Show(explosion.get(), false);
}

void CarControl::Restart() {
    // The time scale is global, so it goes back to 1 before the scene is loaded again.
    Time::SetTimeScale(1.f);
    Smoke(true);
    engine::SceneManager::LoadScene(SceneIndex::kCarGame);
}

// The shared way out for the back key, BackToMeni and Exit.
void CarControl::Leave() {
    Time::SetTimeScale(1.f);
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

void CarControl::BackToMeni() { Leave(); }
void CarControl::Exit() { Leave(); }
void CarControl::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

// Makes the methods callable by name. Create and GameOver are listed under the constants kCreate
// and kGameOver, so code that sends these messages can use the same constants.
const engine::MethodTable& CarControl::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<CarControl>(Behaviour::Methods())
                                                 .Add("StartPlay", &CarControl::StartPlay)
                                                 .Add("Levo", &CarControl::Levo)
                                                 .Add("Desno", &CarControl::Desno)
                                                 .Add(kCreate, &CarControl::Create)
                                                 .Add(kGameOver, &CarControl::GameOver)
                                                 .Add("Restart", &CarControl::Restart)
                                                 .Add("BackToMeni", &CarControl::BackToMeni)
                                                 .Add("Exit", &CarControl::Exit)
                                                 .Add("ZoviReklamu", &CarControl::ZoviReklamu);
    return table;
}
