#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/util/Random.h"

namespace engine {
class Animator;
class AudioClip;
class AudioMixer;
class Sprite;
class Text;
}

// The car game's controller, on "MainManager" ("Create" and "GameOver" arrive here): the
// player's car slides between three lanes at the bottom of the road, and the oncoming
// cars, coins and diamonds are called up one after another at the spawn points. A crash
// wrecks the car: the explosion after 1 s, the game-over panel 2 s after that. The car
// game's coins are stored in "dodajNovac" at each pickup and when the scene ends.
//
// Log line: "DajDijamantttttttt" (a diamond called up).
class CarControl : public engine::Behaviour {
public:
    static constexpr const char* kObject = "MainManager";
    static constexpr const char* kCreate = "Create";
    static constexpr const char* kGameOver = "GameOver";
    static constexpr const char* kInterstitial = "AdvCars";
    // What the oncoming objects are.
    static constexpr const char* kEnemyTag = "protivnik";
    static constexpr const char* kCoinTag = "novac";
    static constexpr const char* kDiamondTag = "Diamant";
    static constexpr const char* kPlusTag = "+1";
    static constexpr float kStartSpeed = 3.f;
    // The templates: 0 to 4 are drawn for ordinary objects, the last is the diamond; the
    // first object of a run is one of 0 to 3.
    static constexpr int kOrdinaryTemplates = 5;
    static constexpr int kFirstTemplates = 4;
    static constexpr int kDiamondTemplate = 5;
    static constexpr float kExplosionDelay = 1.f, kPanelDelay = 2.f;
    static constexpr float kSmokeY = -2.08f, kSmokeDx = 0.1f;
    static constexpr float kLowPitch = 0.78f, kHighPitch = 1.35f;
    static constexpr float kMasterVolume = -3.9f;

    std::shared_ptr<engine::Sprite> Trans;
    engine::GameObject* Eksplodiren = nullptr;
    std::vector<engine::GameObject*> Eskplozija;
    int Ekslplozijabroj = 0;
    engine::GameObject* MainCar = nullptr;
    float Speed = 8.f;
    engine::Animator* kola = nullptr;
    engine::GameObject* Crveno = nullptr;
    engine::GameObject* Plavo = nullptr;
    engine::GameObject* StartPanel = nullptr;
    engine::GameObject* GameOverPanel = nullptr;
    int PozMain = 0;
    int PozProtivnik = 0;
    int Protivnik = 0;
    engine::Text* Coin = nullptr;
    engine::GameObject* Dim = nullptr;
    std::vector<engine::Vector2> Pozicija;
    std::vector<engine::GameObject*> Protivnici;
    std::vector<engine::Vector2> ProtivniciPozicija;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioClip> skretanje;
    int BrojBiraj = 0;
    int gameOverBrojac = 0;

    // "+1" objects met in this run.
    static inline int plusjedan = 0;
    // How fast the oncoming objects come, units a second.
    static inline float SpeedPr = 0.f;
    // Coins of this run.
    static inline int CoinBroji = 0;
    // The car game's coins not yet handed to the house (kept with "dodajNovac").
    static inline int dodajNovac = 0;
    // The road scrolls only while set.
    static inline bool CanPlay = false;
    // Set once the car is wrecked: from then on the lane buttons and the car's contacts do
    // nothing, and a second "GameOver" starts no second explosion.
    static inline bool Wrecked = false;
    // Where the lanes, spawn points and templates are drawn from (a whole number from min
    // up to but not including max).
    static inline int (*Draw)(int min, int max) = static_cast<int (*)(int, int)>(&engine::Random::Range);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartPlay();
    void Levo();
    void Desno();
    void Create();
    void GameOver();
    void Restart();
    void BackToMeni();
    void Exit();
    void ZoviReklamu();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Explode();
    void ChangeLane(int by);
    void Spawn(int templateIndex, int spawnPoint);
    void Smoke(bool on);
    static void Leave();
};
