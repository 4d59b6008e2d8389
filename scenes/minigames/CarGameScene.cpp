/*
 * Builds the lane-dodging car scene: the player's car near the bottom, templates for the objects
 * that come down the road, and two unseen lines below the car for them to run into. The CarControl
 * object is made first and passed through the helpers, which fill its fields with positions,
 * templates, pictures and panels. A second script, dodaj, sits on the car itself and holds the
 * diamond label and the video panels, so the buttons are split between the two objects. All the
 * boxes are triggers: contacts are reported, with tags to tell them apart, and nothing is pushed.
 */
#include "scenes/minigames/CarGameScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/action/car/Kretnja.h"
#include "minigames/action/car/PutSkripta.h"
#include "minigames/action/car/Udarac.h"
#include "minigames/action/car/Unisti1.h"
#include "core/sound/audioManager.h"
#include "minigames/action/car/dodaj.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kCameraHalfHeight = 5.f;
// Three lanes 1.8 apart; the player's car at -1.4, the oncoming objects made at 6, the
// call-up line just below the car at -2.4 and the removal line at -2.9 (they stop at -3).
constexpr float kLanes[] = {-1.8f, 0.f, 1.8f};
// The player's box runs from -2.1 to -0.7 and stays clear of the call-up line, whose top is at
// -2.3. An enemy car, also 1.4 long, touches that line once its centre is at -1.6, and the removal
// line, with its top at -2.8, at -2.1.
constexpr float kCarY = -1.4f, kSpawnY = 6.f, kCallUpY = -2.4f, kRemoveY = -2.9f;
constexpr Vector2 kCar{1.f, 1.4f};
constexpr Vector2 kPickup{0.6f, 0.6f};
constexpr Vector2 kLine{8.f, 0.2f};
// The "+1" of an enemy car: a line across the road just behind it, met once the car is
// passed without a crash.
constexpr float kPlusBehind = 1.f;
constexpr float kCarSlide = 8.f;

// With a null parent the local position is the world position, which is how the lines and the
// player's car are placed.
GameObject* Box(const std::string& name, GameObject* parent, Vector3 at, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return o;
}

// The name serves both the object and its picture, so a new kind needs a picture of the same name.
// Kretnja goes on this root object, and whatever is hung below it is carried along.
GameObject* Oncoming(const std::string& name, const char* tag, Vector2 size, int pixels, GameObject* holder) {
    GameObject* o = Box(name, holder, {}, size);
    o->SetTag(tag);
    o->AddComponent<Kretnja>();
    o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(name, pixels);
    return o;
}

GameObject* EnemyCar(const std::string& name, GameObject* holder) {
    GameObject* enemy = Oncoming(name, CarControl::kEnemyTag, kCar, 100, holder);
    // The line's centre is 1 above the enemy's, 0.3 past its rear edge. Its lower side meets the
    // player's top edge at -0.7 when the enemy's centre is at -1.6, before the removal line is
    // reached at -2.1. The separate tag keeps this contact apart from a crash.
    Box("Plus", enemy, {0, kPlusBehind, 0}, kLine)->SetTag(CarControl::kPlusTag);
    return enemy;
}

void Templates(CarControl& game) {
    GameObject* holder = MiniGameKit::Templates();
    // The order is part of the data: entries 0, 1 and 3 are enemy cars, 2 and 4 coins, and 5 the
    // diamond. Code that picks by index depends on it, and the mix sets how often each kind comes
    // up in an even draw.
    game.Protivnici = {EnemyCar("CrveniAuto", holder), EnemyCar("PlaviAuto", holder),
                       Oncoming("Novac", CarControl::kCoinTag, kPickup, 60, holder), EnemyCar("Kamion", holder),
                       Oncoming("Novac2", CarControl::kCoinTag, kPickup, 60, holder),
                       Oncoming("Dijamant", CarControl::kDiamondTag, kPickup, 60, holder)};
    // All four explosions use the same picture and differ in name alone, so the list has four
    // separate objects to work with.
    for (int i = 0; i < 4; ++i) {
        GameObject* boom = GameObject::Create("Eksplozija" + std::to_string(i), holder);
        boom->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Eksplozija", 150);
        game.Eskplozija.push_back(boom);
    }
}

void Road() {
    GameObject* road = GameObject::Create("Put");
    // One unit deeper than the cars at z = 0, so the road lies behind them.
    road->transform().SetPosition({0, 0, 1});
    auto& picture = road->AddComponent<engine::SpriteRenderer>();
    picture.sprite = MiniGameKit::Picture("Put", 1000);
    // A material of the road's own, shared with no other sprite here, so a change to it shows on
    // the road alone.
    picture.SetMaterial(std::make_shared<engine::Material>("Put"));
    road->AddComponent<PutSkripta>();
    Box("Udarac", nullptr, {0, kCallUpY, 0}, kLine)->AddComponent<Udarac>();
    Box("Unisti1", nullptr, {0, kRemoveY, 0}, kLine)->AddComponent<Unisti1>();
}

// The car starts in the left lane, which is also entry 0 of the position list. dodaj is not added
// here but by the builder, which needs the returned object for that.
GameObject* Car(CarControl& game) {
    GameObject* car = Box(dodaj::kObject, nullptr, {kLanes[0], kCarY, 0}, kCar);
    car->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Auto", 100);
    game.kola = &car->AddComponent<engine::Animator>();
    game.kola->SetController("Car");
    game.Crveno = GameObject::Create("Crveno", car);
    game.Plavo = GameObject::Create("Plavo", car);
    game.Eksplodiren = GameObject::Create("Eksplodiren", car);
    game.Eksplodiren->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Vatra", 80);
    // Built complete but inactive, so its picture doesn't cover the car at the start.
    game.Eksplodiren->SetActive(false);
    game.Trans = MiniGameKit::Picture("Olupina", 100);
    game.MainCar = car;
    // A root object, unlike the three children above, so it doesn't follow the car by itself.
    game.Dim = GameObject::Create("Dim");
    auto& smoke = game.Dim->AddComponent<engine::ParticleSystem>();
    // The particle system exists from the start but gives off nothing until its emission is
    // switched on.
    smoke.emission.enabled = false;
    return car;
}

// The turning clip goes to CarControl, while the source sits on the same object without being
// stored in a field. The engine sound is a separate object that carries audioManager and loops for
// as long as it plays.
void Sounds(CarControl& game, GameObject* manager) {
    auto& turn = manager->AddComponent<engine::AudioSource>();
    turn.SetPlayOnAwake(false);
    game.skretanje = MiniGameKit::Clip("Skretanje");
    engine::AudioSource* engineSound = MiniGameKit::Sound(audioManager::kObject, MiniGameKit::Clip("Motor"));
    engineSound->SetLoop(true);
    auto& sounds = engineSound->gameObject().AddComponent<audioManager>();
    sounds.Muzika = engineSound;
    sounds.Boom = MiniGameKit::Clip("Boom");
    game.mixer = engine::AudioMixer::Default();
}

// Steering, start and game over buttons call the manager, where CarControl sits; the video buttons
// call the car, where dodaj sits. A handler moved from one script to the other needs its target
// changed here as well.
void Panels(CarControl& game, dodaj& car, GameObject* manager) {
    GameObject* canvas = SceneKit::Canvas("Canvas");
    game.Coin = SceneKit::Label("Coin", canvas, {-380, 850}, "0");
    car.Diamanti = SceneKit::Label("Diamanti", canvas, {380, 850}, "0");
    MiniGameKit::Bound(canvas, {-350, -800}, manager, "Levo");
    MiniGameKit::Bound(canvas, {350, -800}, manager, "Desno");

    game.StartPanel = MiniGameKit::Panel("StartPanel", canvas, true);
    MiniGameKit::Bound(game.StartPanel, {0, 100}, manager, "StartPlay");
    MiniGameKit::Bound(game.StartPanel, {0, -100}, manager, "Exit");
    game.GameOverPanel = MiniGameKit::Panel("GameOverPanel", canvas);
    MiniGameKit::Bound(game.GameOverPanel, {0, 200}, manager, "Restart");
    MiniGameKit::Bound(game.GameOverPanel, {0, 0}, manager, "BackToMeni");
    MiniGameKit::Bound(game.GameOverPanel, {0, -200}, manager, "ZoviReklamu");

    GameObject* carObject = &car.gameObject();
    car.VideoReward = MiniGameKit::Panel("VideoReward", canvas);
    MiniGameKit::Bound(car.VideoReward, {0, 100}, carObject, "PrikaziVideo");
    // Declining the continue ends the run as a crash without a video would.
    MiniGameKit::Bound(car.VideoReward, {0, -100}, carObject, "CloseWatch")->onClick.AddListener([] {
        // The time scale is global and outlives the panel, so it goes back to 1 before the game
        // over message is sent. The listener captures nothing and finds the controller by name, so
        // it holds no pointer that could go stale. It comes on top of the bound CloseWatch, so one
        // press sets off both.
        engine::Time::SetTimeScale(1.f);
        GameObject::SendMessageTo(CarControl::kObject, CarControl::kGameOver);
    });
    car.ContinueVideo = MiniGameKit::Panel("ContinueVideo", canvas);
    MiniGameKit::Bound(car.ContinueVideo, {0, 0}, carObject, "Continue");
}
} // namespace

// The controller must exist before the helpers that fill it, and the car before dodaj, which
// Panels needs in order to aim the video buttons.
void BuildCarGameScene() {
    MiniGameKit::OrthographicCamera(kCameraHalfHeight);
    Road();

    GameObject* manager = GameObject::Create(CarControl::kObject);
    auto& game = manager->AddComponent<CarControl>();
    game.Speed = kCarSlide;
    // Both lists are filled in the same pass, so an index means the same lane in each: index 0 is
    // the car's place (-1.8, -1.4) and the spawn point (-1.8, 6) above it.
    for (float x : kLanes) {
        game.Pozicija.push_back({x, kCarY});
        game.ProtivniciPozicija.push_back({x, kSpawnY});
    }
    Templates(game);
    GameObject* car = Car(game);
    auto& pickups = car->AddComponent<dodaj>();
    // The coin sound has a source on the car, apart from the manager's source for turning, so the
    // two can overlap.
    pickups.Novcic = &car->AddComponent<engine::AudioSource>();
    pickups.Novcic->SetPlayOnAwake(false);
    pickups.Novcic->SetClip(MiniGameKit::Clip("Novcic"));
    Sounds(game, manager);
    Panels(game, pickups, manager);

    MiniGameKit::AddHappiness();
}
