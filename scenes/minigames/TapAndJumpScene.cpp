/*
 * Builds the tap-and-jump scene: a following camera, sounds, floor and ball, bar pairs, the
 * spawner and the UI. Pair and Bar make the obstacles both for the pairs standing in the scene and
 * for the hidden template given to the spawner, so a change to them reaches both. Screens fills
 * the UIController with panels and labels and routes clicks back to the canvas object. Pointers
 * set at build time link the parts, such as the camera's target and the spawner's template.
 */
#include "scenes/minigames/TapAndJumpScene.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/tapjump/GameController.h"
#include "minigames/arcade/tapjump/PlayerCamera.h"
#include "minigames/arcade/tapjump/SoundController.h"
#include "minigames/arcade/tapjump/UIController.h"
#include "minigames/arcade/tapjump/barController.h"
#include "minigames/arcade/tapjump/playerController.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Shows 10 units from bottom to top, which is two pair spacings.
constexpr float kCameraHalfHeight = 5.f;
// The ball: 0.3 in radius, mass 1, a tap's impulse of 0.06 x 100 lifts it at 6 units a second.
constexpr float kBallRadius = 0.3f;
constexpr float kUpwardsForce = 0.06f;
// Pairs every 5 units up, the first three in the scene; each bar 4 by 0.4, a 2.4 gap
// around x = 0 that swings by up to 0.5 on each side.
constexpr float kGroupSpacing = 5.f;
// Also sets the spawner's first index, so the pairs placed by hand and the numbering that follows
// them stay in step.
constexpr int kScenePairs = 3;
constexpr Vector2 kBarSize{4.f, 0.4f};
constexpr float kGapCentre = 3.f;  // in the pair, which stands at x = -3
// Used for the width of the score trigger and for the place of both bars, so the trigger fills the
// opening exactly.
constexpr float kHalfGap = 1.2f;
constexpr float kSwingSpeed = 2.f;
constexpr float kSwingDivider = 2.f;
constexpr float kCameraLerp = 0.1f;

// x is the centre of the bar in the pair's own space. The enemy tag is put on the bar and not on
// the pair, so hitting a bar can be told from passing through the gap.
GameObject* Bar(const std::string& name, GameObject* pair, float x) {
    GameObject* bar = GameObject::Create(name, pair);
    bar->SetTag(playerController::kEnemyTag);
    bar->transform().SetLocalPosition({x, 0, 0});
    bar->AddComponent<engine::BoxCollider2D>().SetSize(kBarSize);
    bar->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Bar", 40);
    return bar;
}

// A pair of bars; the pair itself is the "Score" trigger across its gap.
GameObject* Pair(GameObject* parent) {
    GameObject* pair = GameObject::Create(playerController::kScoreTrigger, parent);
    auto& trigger = pair->AddComponent<engine::BoxCollider2D>();
    trigger.SetIsTrigger(true);
    // The trigger is 2.4 wide around 3, so it runs from 1.8 to 4.2 in the pair. With the pair at x
    // = -3 that is -1.2 to 1.2 in the world.
    trigger.SetOffset({kGapCentre, 0});
    trigger.SetSize({2 * kHalfGap, kBarSize.y});
    auto& bars = pair->AddComponent<barController>();
    // The left centre is 3 - 1.2 - 2 = -0.2, so that bar covers -2.2 to 1.8; the right centre is 3
    // + 1.2 + 2 = 6.2, covering 4.2 to 8.2. As built, the inner ends meet the edges of the
    // trigger.
    bars.leftBar = &Bar("LeftBar", pair, kGapCentre - kHalfGap - kBarSize.x / 2)->transform();
    bars.rightBar = &Bar("RightBar", pair, kGapCentre + kHalfGap + kBarSize.x / 2)->transform();
    bars.speed = kSwingSpeed;
    bars.distanceDivider = kSwingDivider;
    return pair;
}

void Screens(GameObject* canvas, UIController& ui) {
    // Buttons made here share one handler on the canvas and pass their own name as its argument.
    // The names are therefore part of the logic, and renaming a button changes what the handler
    // receives.
    const auto button = [canvas](GameObject* parent, const std::string& name, Vector2 at) {
        engine::Button* b = SceneKit::Button(name, parent, at);
        b->onClick.AddListener(canvas, "OnButtonClicks", engine::MethodArg(name));
        return b;
    };
    ui.MainMenuContainer = MiniGameKit::Panel("MainMenuContainer", canvas, true);
    button(ui.MainMenuContainer, "Play", {0, -300});
    button(ui.MainMenuContainer, "Quit", {0, -500});
    button(ui.MainMenuContainer, "Facebook", {0, -700});
    ui.CoinsMenu = SceneKit::Label("CoinsMenu", ui.MainMenuContainer, {0, 300});
    ui.Tutorial = MiniGameKit::Panel("Tutorial", canvas);
    SceneKit::Label("Hint", ui.Tutorial, {0, 0}, "Tap to jump");

    ui.hudmenu = MiniGameKit::Panel("hudmenu", canvas);
    ui.scoreTextMesh = SceneKit::Label("scoreTextMesh", ui.hudmenu, {0, 850}, "0");

    ui.ScoreBoard = MiniGameKit::Panel("ScoreBoard", canvas);
    ui.finalScoreTextMesh = SceneKit::Label("finalScoreTextMesh", ui.ScoreBoard, {0, 300});
    ui.BestScoreTextMesh = SceneKit::Label("BestScoreTextMesh", ui.ScoreBoard, {0, 200});
    button(ui.ScoreBoard, "Restart", {0, 0});
    button(ui.ScoreBoard, "Home", {0, -200});
    MiniGameKit::Bound(ui.ScoreBoard, {0, -400}, canvas, "ZoviReklamu");

    // The canvas is both the parent of the panels and the receiver of the video method, because
    // UIController sits on it. The score board is passed twice, so declining the offer and closing
    // the thanks both lead to it.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, canvas, "gledajVideoZaDupliCoins", ui.ScoreBoard, ui.ScoreBoard);
    ui.WatchVideo = offer.watchVideo;
    ui.AreYouSure = offer.areYouSure;
    ui.ThanksForWatching = offer.thanks;
}
} // namespace

void BuildTapAndJumpScene() {
    engine::Camera* camera = MiniGameKit::OrthographicCamera(kCameraHalfHeight);
    auto& follow = camera->gameObject().AddComponent<PlayerCamera>();
    follow.lerpSpeed = kCameraLerp;

    GameObject* sounds = GameObject::Create("SoundController");
    auto& sound = sounds->AddComponent<SoundController>();
    sound.mixer = engine::AudioMixer::Default();
    sound.ClickSound = MiniGameKit::Clip("Click");
    sound.ballUp = MiniGameKit::Clip("ballUp");
    sound.ScoreIncrease = MiniGameKit::Clip("ScoreIncrease");
    sound.GameOver = MiniGameKit::Clip("GameOver");
    // This source gets no clip; the effect clips are held by the SoundController fields above.
    sound.audioSources = {MiniGameKit::Sound("Effects", nullptr, sounds)};
    sound.bgAudio = MiniGameKit::Sound("Music", MiniGameKit::Clip("Music"), sounds);
    sound.bgAudio->SetLoop(true);
    // Sound switches this off for every source it makes, so the music has to switch it on again.
    sound.bgAudio->SetPlayOnAwake(true);

    // The ball rests on a floor until the first tap; nothing below it ends a run.
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at y = -1, so its top is at -0.5 and a ball of radius 0.3
    // rests with its centre at -0.2.
    floor->transform().SetPosition({0, -1, 0});
    floor->AddComponent<engine::BoxCollider2D>().SetSize({6, 1});
    GameObject* ball = GameObject::Create(playerController::kTag);
    ball->SetTag(playerController::kTag);
    ball->AddComponent<engine::CircleCollider2D>().SetRadius(kBallRadius);
    ball->AddComponent<engine::Rigidbody2D>();
    // 60 pixels at 100 to the unit make 0.6, the ball's diameter.
    ball->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Ball", 60);
    ball->AddComponent<playerController>().playerUpwardsForce = kUpwardsForce;
    // Set here and not beside lerpSpeed, because the camera is made before the ball exists.
    follow.playerTransform = &ball->transform();

    GameObject* spawner = GameObject::Create("GameController");
    auto& game = spawner->AddComponent<GameController>();
    // The template hangs under an inactive holder, so it is no obstacle itself but can still be
    // copied.
    game.barGroup = Pair(MiniGameKit::Templates());
    game.distanceBetweenBarGroups = kGroupSpacing;
    game.colors = {Color(0.95f, 0.6f, 0.4f, 1), Color(0.4f, 0.7f, 0.9f, 1), Color(0.6f, 0.85f, 0.5f, 1),
                   Color(0.2f, 0.2f, 0.2f, 1)};
    // The pairs stand at heights 5, 10 and 15; counting from 1 keeps the first one clear of the
    // floor. The index is then set to 4, which at the same spacing means a height of 20.
    for (int i = 1; i <= kScenePairs; ++i) Pair(nullptr)->transform().SetPosition({GameController::kGroupX, kGroupSpacing * i, 0});
    game.groupIndex = kScenePairs + 1;

    GameObject* canvas = SceneKit::Canvas(UIController::kObject);
    Screens(canvas, canvas->AddComponent<UIController>());
    MiniGameKit::Bound(canvas, {-350, 850}, spawner, "Exit");

    MiniGameKit::AddHappiness();
}
