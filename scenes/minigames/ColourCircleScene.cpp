/*
 * Builds the colour circle minigame by creating its objects and wiring them together by pointer
 * and by message name. One colour table feeds both the wheel's sectors and the picker, so a
 * sector's ID and the picker's colour of that number agree. The order of steps matters: the
 * manager keeps the background sound's object, the buttons need their target objects, and the
 * double-coins offer takes the finished game-over panel.
 */
#include "scenes/minigames/ColourCircleScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Text.h"
#include "host/ads/brojiReklame.h"
#include "minigames/arcade/circle/GameManager.h"
#include "minigames/arcade/circle/MainMenu.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/circle/PickerID.h"
#include "minigames/arcade/circle/SoundManager.h"
#include "minigames/arcade/circle/Spin.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
constexpr float kCameraHalfHeight = 5.f;
// The wheel: four quarter sectors of radius 2.5 around the origin, turned so that the
// picker, 1.5 above the centre, starts in the middle of sector 0.
constexpr float kWheelRadius = 2.5f;
// Sector 0 covers 0 to 90 degrees in the wheel's own space. Turned by 45 it covers 45 to 135, and
// the middle of that, 90, points straight up to the picker.
constexpr float kWheelStartAngle = 45.f;
// Counts steps along the arc, not points: six steps of 15 degrees need seven points, and the
// centre makes eight in the outline.
constexpr int kArcPoints = 6;
constexpr engine::Vector3 kPickerPosition{0, 1.5f, -1};
// Indexed by sector ID. The picker is given the same entries as its four ID colours, so
// recolouring or reordering here keeps wheel and picker in step.
const std::array<Color, 4> kSectorColours{Color(0.93f, 0.26f, 0.29f, 1), Color(0.98f, 0.8f, 0.2f, 1),
                                          Color(0.3f, 0.8f, 0.45f, 1), Color(0.25f, 0.55f, 0.95f, 1)};

// Makes one quarter of the wheel. The id must be 0 to 3, because it indexes the colour table
// without a range check.
GameObject* Sector(int id, GameObject* wheel) {
    GameObject* o = GameObject::Create("Sector" + std::to_string(id), wheel);
    std::vector<Vector2> points{{0, 0}};
    // Both ends of the arc are included, so neighbours share an edge: sector 0 ends at 90 degrees,
    // where sector 1 begins. For id 1 and i 3 the angle is 90 + 45 = 135 degrees, a point at about
    // (-1.77, 1.77).
    for (int i = 0; i <= kArcPoints; ++i) {
        const float a = (static_cast<float>(id) * 90.f + 90.f * static_cast<float>(i) / kArcPoints) * engine::Mathf::Deg2Rad;
        points.push_back({kWheelRadius * std::cos(a), kWheelRadius * std::sin(a)});
    }
    o->AddComponent<engine::PolygonCollider2D>().SetPoints(points);
    o->AddComponent<PickerID>().ID = id;
    auto& sr = o->AddComponent<engine::SpriteRenderer>();
    sr.sprite = MiniGameKit::Picture("Sector", 250);
    sr.color = kSectorColours[static_cast<std::size_t>(id)];
    return o;
}
} // namespace

void BuildColourCircleScene() {
    MiniGameKit::OrthographicCamera(kCameraHalfHeight);

    GameObject* sound = GameObject::Create("SoundManager");
    auto& sounds = sound->AddComponent<SoundManager>();
    sounds.mix = sounds.mixer = engine::AudioMixer::Default();
    sounds.sounds = {MiniGameKit::Clip(SoundManager::kStartSound)};
    engine::AudioSource* background = MiniGameKit::Sound("ZvukPozadina", MiniGameKit::Clip("Pozadina"));
    background->SetLoop(true);
    background->SetPlayOnAwake(true);

    GameObject* manager = GameObject::Create(GameManager::kObject);
    auto& game = manager->AddComponent<GameManager>();
    game.soundSuccess = MiniGameKit::Clip("Success");
    game.ZvukPozadina = &background->gameObject();

    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform().SetEulerAngles({0, 0, kWheelStartAngle});
    wheel->AddComponent<Spin>();
    for (int id = 0; id < 4; ++id) Sector(id, wheel);

    // The canvas comes before the picker, so the countdown is there when the first
    // target is chosen.
    GameObject* canvas = SceneKit::Canvas("Canvas");
    GameObject* screens = SceneKit::Element(MainMenu::kObject, canvas, {0, 0}, {1080, 1920});
    auto& menu = screens->AddComponent<MainMenu>();
    menu.countDownTxt = SceneKit::Label("countDownTxt", canvas, {0, 600}, std::to_string(GameManager::kCountDownStart));
    menu.countDownTxt->gameObject().AddComponent<engine::Animator>().SetController("CountDown");
    engine::Text* money = SceneKit::Label("Money", canvas, {300, 850}, "0");
    // This CloseGame goes to GameManager, while those on the game-over and thanks panels go to
    // MainMenu's object, so the name is needed on both.
    MiniGameKit::Bound(canvas, {-350, 850}, manager, "CloseGame");

    menu.UI = MiniGameKit::Panel("UI", canvas, true);
    MiniGameKit::Bound(menu.UI, {0, -500}, screens, "Play");

    // The game over, with the advert counter of every fourth one.
    menu.GameOver = MiniGameKit::Panel("GameOver", canvas);
    MiniGameKit::Bound(menu.GameOver, {0, 200}, screens, "Restart");
    MiniGameKit::Bound(menu.GameOver, {0, 0}, screens, "CloseGame");
    MiniGameKit::Bound(menu.GameOver, {0, -200}, screens, "ZoviReklamu");
    menu.GameOver->AddComponent<brojiReklame>().circles = true;

    // The game-over panel has to exist by now, as it is passed in. The menu receives the three
    // returned panels, which it has no other way of getting in this function.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, screens, "gledajVideoZaDupliCoins", menu.GameOver, nullptr);
    menu.WatchVideo = offer.watchVideo;
    menu.AreYouSure = offer.areYouSure;
    menu.ThanksForWatching = offer.thanks;
    // Repeats the game-over panel's two ways on, so the thanks panel is not a dead end.
    MiniGameKit::Bound(offer.thanks, {0, 200}, screens, "Restart");
    MiniGameKit::Bound(offer.thanks, {0, 0}, screens, "CloseGame");

    GameObject* pickerObject = GameObject::Create("Picker");
    pickerObject->transform().SetPosition(kPickerPosition);
    auto& picker = pickerObject->AddComponent<Picker>();
    picker.spritePicker = &pickerObject->AddComponent<engine::SpriteRenderer>();
    picker.spritePicker->sprite = MiniGameKit::Picture("Picker", 40);
    picker.Color_ID_0 = kSectorColours[0];
    picker.Color_ID_1 = kSectorColours[1];
    picker.Color_ID_2 = kSectorColours[2];
    picker.Color_ID_3 = kSectorColours[3];
    picker.soundCorrect = MiniGameKit::Clip("Correct");
    picker.anim = &pickerObject->AddComponent<engine::Animator>();
    picker.anim->SetController("Picker");
    picker.Money = money;

    MiniGameKit::AddHappiness();
}
