/*
 * Builds the clock-jumping scene around one shared GameManagerData, which is filled first and then
 * handed by pointer to the sound player, the level control and the clock template. The play
 * objects come next: the clocks' parent with its two scripts, the template and the point. The
 * screens are built last, since they need the level control and the grid, and the links back to
 * them are set afterwards. The clocks' parent and the point both end up inactive, so the scene
 * opens on the menu.
 */
#include "scenes/minigames/ClockJumpScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "minigames/arcade/clock/ClockControl.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelControl.h"
#include "minigames/arcade/clock/Pont.h"
#include "minigames/arcade/clock/SoundManager1.h"
#include "minigames/arcade/clock/SpawmPoint.h"
#include "minigames/arcade/clock/UiControl.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/ClockJumpScreens.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kCameraHalfHeight = 5.f;
// The time limit of each level file, level 1 first.
const std::vector<int> kTimeLevel{10, 10, 12, 12, 14, 14, 15, 15, 16, 16, 18, 18, 18, 20, 20, 20, 22, 22, 24, 25};
// A clock's hand turns 4 x 15 to 4 x 30 degrees a second; survival clocks are 0.6 to 0.8 across.
constexpr engine::Vector2 kHandSpeeds{15, 30};
// Factors applied to the scale below: 0.75 x 0.8 = 0.6 and 0.75 x 1.1 = 0.825, which is also the
// width, as a clock of radius 0.5 is 1 across at full size.
constexpr engine::Vector2 kSurvivalSizes{0.8f, 1.1f};
constexpr engine::Vector3 kSurvivalScale{0.75f, 0.75f, 2};
constexpr float kClockRadius = 0.5f;
constexpr float kPointRadius = 0.1f;

// The asset's own values (what the game keeps of it stays).
void FillAsset(GameManagerData& data) {
    data.Clock = Color(1, 1, 1, 1);
    data.ActiveClock = Color(1, 0.85f, 0.3f, 1);
    data.colorUiLock = Color(0.5f, 0.5f, 0.5f, 1);
    data.colorUiUnlock = Color(1, 1, 1, 1);
    data.colorUiActive = Color(1, 0.85f, 0.3f, 1);
    // Lists are assigned whole and not appended to, so building the scene again on the same shared
    // data doesn't make them grow.
    data.BackGround = {Color(0.2f, 0.45f, 0.7f, 1), Color(0.55f, 0.3f, 0.6f, 1), Color(0.25f, 0.6f, 0.45f, 1)};
    // Holds 20 entries, one for each button of the level list (two chapters of ten). Adding levels
    // there calls for more entries here.
    data.timeLevel = kTimeLevel;
    data.pointClip = MiniGameKit::Clip("Point");
    data.clockClip = MiniGameKit::Clip("Clock");
    data.winClip = MiniGameKit::Clip("Win");
    data.gameoverClup = MiniGameKit::Clip("GameOver");
}

// The name picks the picture as well as naming the child. The returned pointer belongs to the
// child object, so it is good for as long as the clock is.
engine::SpriteRenderer* Part(const std::string& name, GameObject* clock, int pixels) {
    GameObject* o = GameObject::Create(name, clock);
    auto& sr = o->AddComponent<engine::SpriteRenderer>();
    sr.sprite = MiniGameKit::Picture(name, pixels);
    return &sr;
}

GameObject* ClockTemplate(GameManagerData& data) {
    GameObject* clock = GameObject::Create("Clock", MiniGameKit::Templates());
    auto& control = clock->AddComponent<ClockControl>();
    clock->AddComponent<engine::Animator>().SetController("Clock");
    clock->AddComponent<engine::CircleCollider2D>().SetRadius(kClockRadius);
    control.randomSpeed = kHandSpeeds;
    control.randomScale = kSurvivalSizes;
    control.scaleBegin = kSurvivalScale;
    // A reference into the component, so the lines below fill the clock's own data and not a copy.
    ColorClockData& look = control.clockData;
    look.colorData = &data;
    look.clock = Part("clock", clock, 100);
    look.kim = Part("kim", clock, 40);
    look.intClock = Part("intClock", clock, 60);
    look.center = Part("center", clock, 20);
    // Resting comes first and active second; both use the same pixel size, so a swap doesn't
    // change how large the hand looks.
    look.spriteTarget = {MiniGameKit::Picture("KimResting", 40), MiniGameKit::Picture("KimActive", 40)};
    return clock;
}
} // namespace

void BuildClockJumpScene() {
    MiniGameKit::OrthographicCamera(kCameraHalfHeight);

    // A reference to the one shared object. The screens' builder calls Shared() for itself and
    // gets this same data, so it has to be filled before that call.
    GameManagerData& data = GameManagerData::Shared();
    FillAsset(data);

    GameObject* sound = GameObject::Create("SoundManager1");
    auto& player = sound->AddComponent<SoundManager1>();
    player.gameData = &data;
    player.audioSound = &sound->AddComponent<engine::AudioSource>();
    player.audioSound->SetPlayOnAwake(false);

    // The level control and the survival grid share one object, so switching it off at the end
    // stops both.
    GameObject* clocks = GameObject::Create("Clocks");
    auto& grid = clocks->AddComponent<SpawmPoint>();
    auto& control = clocks->AddComponent<LevelControl>();
    control.gameData = &data;
    control.clock = ClockTemplate(data);

    GameObject* pointObject = GameObject::Create("Point");
    auto& point = pointObject->AddComponent<Pont>();
    auto& touch = pointObject->AddComponent<engine::CircleCollider2D>();
    touch.SetRadius(kPointRadius);
    // A trigger, so touching a clock is reported without knocking the point away.
    touch.SetIsTrigger(true);
    pointObject->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Point", 20);
    point.control = &control;
    point.soungMana = &player;
    pointObject->SetActive(false);
    control.point = &point;

    // The screens and the level control point at each other, so one link has to wait: the builder
    // sets screens.control, and uiControl is set here once the screens exist. The sound player
    // isn't passed in, so it is also set afterwards.
    UiControl& screens = BuildClockJumpScreens(control, grid);
    screens.soungMana = &player;
    control.uiControl = &screens;
    // Play starts from the home screen.
    clocks->SetActive(false);

    MiniGameKit::AddHappiness();
}
