/*
 * Builds the play scene in code: a box of two walls and four spike layers, the pickups, the bird,
 * the counters and the panels for doubling coins. Spikes and pickups are made as templates and
 * handed to the scripts that use them through public fields. The order follows those pointers: the
 * turn scripts exist before the walls that fit them out, and the game-over object before the bird
 * and the double-coins component that hold it. After that, play runs through the attached scripts.
 */
#include "scenes/minigames/bird/BirdPlayScene.h"

#include <memory>
#include <string>
#include <tuple>

#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/action/bird/CandyScript.h"
#include "minigames/action/bird/CandySpriteScore.h"
#include "minigames/action/bird/DajPare.h"
#include "minigames/action/bird/DiamantScript.h"
#include "minigames/action/bird/GameOverScript.h"
#include "minigames/action/bird/HighScore.h"
#include "minigames/action/bird/NofCandies.h"
#include "minigames/action/bird/Score.h"
#include "minigames/action/bird/StartScreenScript.h"
#include "minigames/action/bird/initD.h"
#include "minigames/action/bird/initL.h"
#include "minigames/action/bird/initR.h"
#include "minigames/action/bird/initU.h"
#include "minigames/action/bird/leftScript.h"
#include "minigames/action/bird/mainLeft.h"
#include "minigames/action/bird/mainRight.h"
#include "minigames/action/bird/mainUp.h"
#include "minigames/action/bird/rightScript.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"
#include "scenes/minigames/bird/BirdKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// The walls and their triggers stand on one layer, the spikes on another: the two never
// meet (the spikes overlap the walls), and the bird and the pickups meet both.
constexpr int kWallLayer = 8, kSpikeLayer = 9;
// The bird: 0.3 in radius, pushed 2 units a second sideways and 5.6 up by a flap at mass 1.
constexpr float kBirdRadius = 0.3f;
// The speed of 5.6 fits a force of 280 acting on mass 1 for a fiftieth of a second (280 / 50 =
// 5.6), so this number and the body's mass in Bird() have to be tuned together.
constexpr float kJumpHeight = 280.f;
// Spikes 0.5 square; their sharp part (the collider) 0.2 deep and 0.3 across. A side
// wall's spike slides 0.5 into the box.
constexpr float kSpikeSize = 0.5f;
// The two sizes are each other's mirror: a side spike points along x, so its 0.2 depth is the
// width, while a spike of the top or bottom row points along y and has its depth as the height.
constexpr Vector2 kSideSpike{0.2f, 0.3f}, kRowSpike{0.3f, 0.2f};
constexpr float kSlide = 0.5f;
// The walls' inner faces stand 0.05 inside the screen's edges; their triggers reach 0.3
// further in.
constexpr float kWallInset = 0.05f, kTriggerDepth = 0.4f, kWallHeight = 20.f;
constexpr float kPickupRadius = 0.25f;

// Makes what all four spike layers share: picture, tag, layer and collider. The collider is a
// trigger, so touching it is reported without the spike pushing the bird. The callers add the
// component that moves it.
GameObject* Spike(GameObject* templates, const std::string& name, Vector2 collider) {
    GameObject* spike = BirdKit::SpriteObject(name, templates, {0, 0, 0}, kSpikeSize);
    spike->SetTag(BirdMove::kSpikeTag);
    spike->SetLayer(kSpikeLayer);
    auto& box = spike->AddComponent<engine::BoxCollider2D>();
    box.SetSize(collider);
    box.SetIsTrigger(true);
    return spike;
}

// Left and right spikes differ just in the Mover type, which must have MoveVector and MoveRange
// fields. Both sides get the same vector (1, 0, 0), so a difference in direction has to come from
// the Mover itself.
template <class Mover>
GameObject* SideSpike(GameObject* templates, const std::string& name) {
    GameObject* spike = Spike(templates, name, kSideSpike);
    auto& mover = spike->AddComponent<Mover>();
    mover.MoveVector = {1, 0, 0};
    mover.MoveRange = kSlide;
    return spike;
}

// The trigger circle sits on the root and the animator on a child, so animating the child leaves
// the collider's size alone. The picture is twice the radius, 0.5, to match the circle. The caller
// adds the script that reacts to being picked up.
GameObject* PickupTemplate(GameObject* templates, const std::string& name, const char* tag) {
    GameObject* pickup = BirdKit::SpriteObject(name, templates, {0, 0, 0}, 2 * kPickupRadius);
    pickup->SetTag(tag);
    auto& circle = pickup->AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kPickupRadius);
    circle.SetIsTrigger(true);
    GameObject::Create(name + "Gfx", pickup)->AddComponent<engine::Animator>().SetController("Candy");
    return pickup;
}

// A solid wall (bouncing the bird back) with its trigger just inside.
void MakeWall(GameObject* box, const std::string& name, float face, float inward, SideWall* trigger) {
    GameObject* wall = GameObject::Create(name, box);
    wall->SetLayer(kWallLayer);
    // `inward` is -1 for the right wall and 1 for the left. The block is 1 thick, so its centre
    // goes half a unit behind the face: with a face at 2.5 and inward -1 the centre is 3.0 and the
    // wall fills 2.5 to 3.5.
    wall->transform().SetPosition({face - inward * 0.5f, 0, 0});
    auto& solid = wall->AddComponent<engine::BoxCollider2D>();
    solid.SetSize({1, kWallHeight});
    // No friction and a full bounce: the bird slides freely along the wall and leaves it with its
    // sideways speed turned round.
    solid.SetSharedMaterial({0.f, 1.f});
    // The trigger object already exists with its turn script on it; only its layer, place,
    // collider and sound are added here.
    GameObject& t = trigger->gameObject();
    t.SetLayer(kWallLayer);
    // The centre lies 0.4 * 0.5 - 0.1 = 0.1 inside the face, so the zone starts 0.1 within the
    // wall and ends 0.3 into the box. For a face at 2.5 with inward -1 that is 2.6 to 2.2. The
    // bird therefore enters the trigger before it touches the solid wall.
    t.transform().SetPosition({face + inward * (kTriggerDepth * 0.5f - 0.1f), 0, 0});
    auto& zone = t.AddComponent<engine::BoxCollider2D>();
    zone.SetSize({kTriggerDepth, kWallHeight});
    zone.SetIsTrigger(true);
    auto& sound = t.AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetClip(MiniGameKit::Clip("Zid"));
}

// The root carries the body, the collider and the script, and the child carries the picture and
// its animator. The picture's size is taken from the collider's radius (2 * 0.3 = 0.6), so the two
// stay matched when the radius changes.
GameObject* Bird() {
    GameObject* bird = GameObject::Create("Bird");
    bird->SetTag(BirdMove::kTag);
    auto& body = bird->AddComponent<engine::Rigidbody2D>();
    body.SetMass(1.f);
    auto& circle = bird->AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kBirdRadius);
    circle.SetSharedMaterial({0.f, 0.f});
    auto& flap = bird->AddComponent<engine::AudioSource>();
    flap.SetPlayOnAwake(false);
    flap.SetClip(MiniGameKit::Clip("Mah"));
    GameObject* gfx = BirdKit::SpriteObject("BirdGfx", bird, {0, 0, 0}, 2 * kBirdRadius);
    gfx->AddComponent<engine::Animator>();
    auto& move = bird->AddComponent<BirdMove>();
    move.jumpHeight = kJumpHeight;
    std::shared_ptr<const engine::AnimatorController>* birds[] = {&move.anim_1, &move.anim_2, &move.anim_3,
                                                                  &move.anim_4, &move.anim_5, &move.anim_6};
    // Fills the six fields through their addresses: i = 0 loads "Bird1" into anim_1 and i = 5
    // loads "Bird6" into anim_6. The child's animator is given no controller here.
    for (int i = 0; i < 6; ++i) *birds[i] = engine::AnimatorController::Load("Bird" + std::to_string(i + 1));
    move.pokupi = MiniGameKit::Sound("Pokupi", MiniGameKit::Clip("Pokupi"), bird);
    return bird;
}

// The object is switched off before its buttons are added, so they stay hidden with it until it is
// switched on. Button positions are local and move with the picture.
GameObject* GameOverObject() {
    GameObject* over = BirdKit::SpriteObject("GameOverObject", nullptr, {0, 0, -1}, 3.f);
    over->SetActive(false);
    for (const auto& [name, level, y] : {std::tuple{"PlayAgain", SceneIndex::kBirdPlay, 0.6f},
                                         std::tuple{"Menu", SceneIndex::kBirdMenu, -0.8f}}) {
        GameObject* button = GameObject::Create(name, over);
        button->transform().SetLocalPosition({0, y, -0.1f});
        auto& script = button->AddComponent<GameOverScript>();
        script.Level = SceneIndex::NameOf(level);
        BirdKit::MakeButton(script, {2, 1});
    }
    return over;
}
} // namespace

void BuildBirdPlayScene() {
    MiniGameKit::OrthographicCamera(BirdKit::kCameraHalfHeight);
    engine::Physics2D::IgnoreLayerCollision(kWallLayer, kSpikeLayer);
    // Same-layer pairs are ignored as well, since each trigger overlaps its own wall by 0.1 and
    // neighbouring spikes may touch.
    engine::Physics2D::IgnoreLayerCollision(kWallLayer, kWallLayer);
    engine::Physics2D::IgnoreLayerCollision(kSpikeLayer, kSpikeLayer);
    GameObject* templates = MiniGameKit::Templates();

    // The box: its side walls with their triggers, and the four layers of spikes.
    const float halfWidth = BirdKit::kCameraHalfHeight * static_cast<float>(engine::Application::screenWidth()) /
                            static_cast<float>(engine::Application::screenHeight());
    GameObject* box = GameObject::Create("Box");
    auto& turnLeft = GameObject::Create("TurnLeft", box)->AddComponent<leftScript>();
    auto& turnRight = GameObject::Create("TurnRight", box)->AddComponent<rightScript>();
    // halfWidth is the camera's half height times the screen's aspect, so the walls follow the
    // screen: 1080 by 1920 gives 0.5625 of the half height. The casts keep the division from being
    // done in integers. The right wall gets the trigger that turns the bird left, and the left
    // wall the opposite one.
    MakeWall(box, "RightWall", halfWidth - kWallInset, -1.f, &turnLeft);
    MakeWall(box, "LeftWall", -halfWidth + kWallInset, 1.f, &turnRight);
    auto& left = GameObject::Create("SpikesLeft", box)->AddComponent<initL>();
    left.spike = SideSpike<mainLeft>(templates, "SpikeLeft");
    auto& right = GameObject::Create("SpikesRight", box)->AddComponent<initR>();
    right.spike = SideSpike<mainRight>(templates, "SpikeRight");
    auto& down = GameObject::Create("SpikesDown", box)->AddComponent<initD>();
    down.spike = Spike(templates, "SpikeDown", kRowSpike);
    down.spike->AddComponent<mainUp>();
    auto& up = GameObject::Create("SpikesUp", box)->AddComponent<initU>();
    up.spike = Spike(templates, "SpikeUp", kRowSpike);
    up.spike->AddComponent<mainUp>();
    // The four layers have different types, so the list's type is spelled out to turn them into
    // base pointers. Each layer becomes the parent of its own spikes.
    for (WallSpikes* layer : std::initializer_list<WallSpikes*>{&left, &right, &down, &up}) layer->spikeParent = &layer->gameObject();

    // The pickups, placed under "Pickups".
    GameObject* sparkle = BirdKit::SpriteObject("Sparkle", nullptr, {0, 0, 0}, 0.5f);
    // One hidden sparkle serves both candies and diamonds.
    sparkle->SetActive(false);
    GameObject* candy = PickupTemplate(templates, "Candy", BirdMove::kCandyTag);
    candy->AddComponent<CandyScript>().particle = sparkle;
    GameObject* diamond = PickupTemplate(templates, "Diamant", "Diamant");
    diamond->AddComponent<DiamantScript>().particle = sparkle;
    GameObject* pickups = GameObject::Create("Pickups");
    for (SideWall* wall : std::initializer_list<SideWall*>{&turnLeft, &turnRight}) {
        wall->candy = candy;
        wall->candyP = pickups;
    }
    // Both walls can place candies, but the diamond template is given to turnLeft alone.
    turnLeft.Diamant = diamond;

    GameObject* over = GameOverObject();
    GameObject* bird = Bird();
    bird->GetComponent<BirdMove>()->GameOverObject = over;
    BirdKit::SpriteObject("StartScreen", nullptr, {0, 1.5f, -0.5f}, 3.f)->AddComponent<StartScreenScript>();

    // The counters: the score in the middle, the best under it, the candies at the top.
    BirdKit::Text("Score", nullptr, {0, 0, 1}, "0")->AddComponent<Score>();
    BirdKit::Text("HighScore", nullptr, {0, -1, 1})->AddComponent<HighScore>();
    GameObject* candies = BirdKit::Text("CandyScore", nullptr, {0.6f, 4.2f, 0}, "0");
    candies->AddComponent<CandyScore>();
    // The counter's own candy picture, which it looks for when the scene starts.
    GameObject* icon = BirdKit::SpriteObject("CandyIcon", nullptr, {-0.6f, 4.2f, 0}, 0.4f);
    // It carries the same tag as the pickups, so a search by that tag can find this picture as
    // well as a candy.
    icon->SetTag(BirdMove::kCandyTag);
    GameObject* iconTemplate = BirdKit::SpriteObject("CandySprite", templates, {0, 0, 0}, 0.4f);
    GameObject::Create("CandySpriteScore")->AddComponent<CandySpriteScore>().CandySprite = iconTemplate;
    GameObject::Create("NofCandies")->AddComponent<NofCandies>().CandyS = iconTemplate;

    // The double-coins offer and the thanks panel; the diamond count.
    GameObject* canvas = SceneKit::Canvas("BirdCanvas");
    SceneKit::Label(CandyScore::kDiamondText, canvas, {-400, 880}, "0");
    // The name comes from DajPare's own constant, as the diamond label's does from CandyScore, so
    // a lookup by that constant keeps working if the text changes.
    GameObject* dupli = GameObject::Create(DajPare::kObject);
    auto& game = dupli->AddComponent<DajPare>();
    game.GameOverObject = over;
    game.DoubleCoins = MiniGameKit::Panel("DoubleCoins", canvas);
    // The method is named by a string, which the compiler does not check against DajPare: rename
    // the method and this text must change too.
    MiniGameKit::Bound(game.DoubleCoins, {0, 100}, dupli, "gledajVideoZaDupliCoins");
    // Turning the offer down swaps it for the game-over object. The handler copies both pointers,
    // because the locals are gone by the time the button is pressed.
    MiniGameKit::Bound("NoThanks", game.DoubleCoins, {0, -100}, [offer = game.DoubleCoins, over] {
        offer->SetActive(false);
        over->SetActive(true);
    });
    game.Thanksforwatching = MiniGameKit::Panel("Thanksforwatching", canvas);
    MiniGameKit::Bound(game.Thanksforwatching, {0, -100}, dupli, "Reset");
    MiniGameKit::Bound("Close", game.Thanksforwatching, {0, -300}, [thanks = game.Thanksforwatching, over] {
        thanks->SetActive(false);
        over->SetActive(true);
    });

    MiniGameKit::AddHappiness();
}
