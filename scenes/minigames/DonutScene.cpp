/*
 * Sets up the donut minigame: a donut with a jump force, obstacles that travel left past it, and
 * the panels around a round. Obstacle builds a single template with solid parts, a trigger in the
 * gap and triggers at its edges, and the manager on the canvas receives it. The canvas object is
 * itself the manager's object, so the buttons target it. The play panel has to be built before the
 * donut, whose Character keeps a pointer to it.
 */
#include "scenes/minigames/DonutScene.h"

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/donut/Character.h"
#include "minigames/arcade/donut/DestroyPolja.h"
#include "minigames/arcade/donut/Destroyer.h"
#include "minigames/arcade/donut/Gorivo.h"
#include "minigames/arcade/donut/MainManager1.h"
#include "minigames/arcade/donut/MovePrepreka.h"
#include "minigames/arcade/donut/Prepreka.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kCameraHalfHeight = 5.f;
// Obstacles 1 wide with a gap of 2.4, moving at 3 a second toward x = -14; they go at the
// left-edge trigger at x = -12. The donut is 0.4 in radius and jumps at 5 a second.
constexpr float kObstacleSpeed = 3.f;
// Half of the 2.4 opening. The donut is 0.8 across, which leaves it 1.6 of free height inside the
// gap.
constexpr float kHalfGap = 1.2f;
// Each part reaches from 1.2 to 13.2 away from the obstacle's centre. With 5 units of view above
// and below the middle, an obstacle can be shifted by up to 8.2 before an outer end comes into
// sight.
constexpr float kPartHeight = 12.f;
// Distance of the entry and end triggers from the obstacle's centre. At 0.2 wide they cover 0.7 to
// 0.9, clear of the solid parts, which end at 0.5.
constexpr float kEdgeTrigger = 0.8f;
// The target lies 2 units beyond the left-edge trigger, so an obstacle heading for it has to cross
// the trigger first.
constexpr float kMarkerX = -14.f, kLeftEdge = -12.f;
constexpr float kDonutRadius = 0.4f;
constexpr Vector2 kJump{0, 5};

// Makes an undrawn box, solid or trigger. With a null parent the object stands at the top of the
// scene and the position is a world position.
GameObject* Part(const std::string& name, GameObject* parent, Vector3 at, Vector2 size, bool trigger) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return o;
}

// Builds the obstacle around its own centre, so moving the root moves parts, gap and edge triggers
// together.
GameObject* Obstacle(GameObject* holder) {
    GameObject* obstacle = GameObject::Create("Prepreka", holder);
    obstacle->SetTag(MovePrepreka::kTag);
    obstacle->AddComponent<MovePrepreka>().speed = kObstacleSpeed;
    // The tag is on the root and not on the children, so the root needs a collider of its own for
    // a contact to report the tagged object.
    auto& marker = obstacle->AddComponent<engine::BoxCollider2D>();
    marker.SetSize({0.1f, 0.1f});
    marker.SetIsTrigger(true);
    // The upper part is centred at 1.2 + 6 = 7.2 and the lower at -7.2, so their inner ends lie at
    // 1.2 and -1.2.
    for (const auto& [name, y] : {std::pair{"Gornji", kHalfGap + kPartHeight / 2}, std::pair{"Donji", -kHalfGap - kPartHeight / 2}}) {
        GameObject* part = Part(name, obstacle, {0, y, 0}, {1, kPartHeight}, false);
        part->AddComponent<Destroyer>();
        auto& crash = part->AddComponent<engine::AudioSource>();
        crash.SetPlayOnAwake(false);
        crash.SetClip(MiniGameKit::Clip("Udar"));
        part->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Cev", 100);
    }
    // Fills the opening exactly, from -1.2 to 1.2, and is a trigger, so the donut can pass through
    // while the contact still reaches Prepreka.
    GameObject* gap = Part("Rupa", obstacle, {0, 0, 0}, {1, 2 * kHalfGap}, true);
    gap->AddComponent<Prepreka>();
    auto& ding = gap->AddComponent<engine::AudioSource>();
    ding.SetPlayOnAwake(false);
    ding.SetClip(MiniGameKit::Clip("Novcic"));
    // The obstacle moves left, so its left trigger meets the donut first and its right one last,
    // 1.6 units or about 0.53 seconds later. At 30 high, they cannot be passed above or below
    // within the view.
    Part(Character::kEntry, obstacle, {-kEdgeTrigger, 0, 0}, {0.2f, 30}, true);
    Part(Character::kEnd, obstacle, {kEdgeTrigger, 0, 0}, {0.2f, 30}, true);
    return obstacle;
}

GameObject* Marker(const char* name, Vector3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    return o;
}
} // namespace

void BuildDonutScene() {
    MiniGameKit::OrthographicCamera(kCameraHalfHeight);

    Marker(MovePrepreka::kTarget, {kMarkerX, 0, 0});
    Marker(Gorivo::kTarget, {kMarkerX, 4, 0});
    GameObject* cloud = GameObject::Create("Gorivo");
    cloud->transform().SetPosition({8, 4, 1});
    cloud->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Gorivo", 80);
    cloud->AddComponent<Gorivo>().speed = 0.5f;
    // Stands 30 high so that it meets obstacles at any height in view. The ground after it is
    // centred at -5.5 and 1 thick, which puts its top at -5, the lower edge of the view.
    Part("DestroyPolja", nullptr, {kLeftEdge, 0, 0}, {0.5f, 30}, true)->AddComponent<DestroyPolja>();
    // The ground: falling onto it is a crash.
    Part("Pod", nullptr, {0, -kCameraHalfHeight - 0.5f, 0}, {40, 1}, false)->AddComponent<Destroyer>();

    GameObject* canvas = SceneKit::Canvas(MainManager1::kObject);
    auto& game = canvas->AddComponent<MainManager1>();
    game.Prepreka = Obstacle(MiniGameKit::Templates());
    game.NovacPolje = SceneKit::Label("NovacPolje", canvas, {300, 850}, "0");
    game.PlayPanel = MiniGameKit::Panel("PlayPanel", canvas, true);
    MiniGameKit::Bound(game.PlayPanel, {0, 0}, canvas, "PlayGame");
    game.GameOverPanel = MiniGameKit::Panel("GameOverPanel", canvas);
    MiniGameKit::Bound(game.GameOverPanel, {0, 200}, canvas, "Restart");
    MiniGameKit::Bound(game.GameOverPanel, {0, 0}, canvas, "Quit");
    MiniGameKit::Bound(game.GameOverPanel, {0, -200}, canvas, "ZoviReklamu");
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, canvas, "gledajVideoZaDupliCoins", game.GameOverPanel, nullptr);
    game.WatchVideo = offer.watchVideo;
    game.AreYouSure = offer.areYouSure;
    game.ThanksForWatching = offer.thanks;
    MiniGameKit::Bound(offer.thanks, {0, 100}, canvas, "Restart");
    MiniGameKit::Bound(offer.thanks, {0, -100}, canvas, "Quit");

    GameObject* donut = GameObject::Create("Krofna");
    donut->SetTag(Character::kTag);
    donut->transform().SetPosition({Character::kWideX, 0, 0});
    donut->AddComponent<engine::CircleCollider2D>().SetRadius(kDonutRadius);
    game.Loptica = &donut->AddComponent<engine::Rigidbody2D>();
    auto& jump = donut->AddComponent<engine::AudioSource>();
    jump.SetPlayOnAwake(false);
    jump.SetClip(MiniGameKit::Clip("Skok"));
    donut->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Krofna", 80);
    // Added after the collider, body and audio source are on the donut. Its jump force and play
    // panel are set right afterwards and must be in place before play begins.
    auto& character = donut->AddComponent<Character>();
    character.jumpForce = kJump;
    character.PlayPanel = game.PlayPanel;

    MiniGameKit::AddHappiness();
}
