/*
 * Builds the brick-breaking scene in code: a field walled on three sides and open at the bottom,
 * rows of bricks, a paddle, a ball, and a canvas with the panels. Wall, Row and Line each make one
 * object and hand it back, so the builder can place it or add a script to it. MainManager comes
 * last because it is handed plain pointers to the rows, the row templates, the ball and the
 * paddle, which must exist by then. The panels' buttons then reach it by method name through the
 * canvas it sits on.
 */
#include "scenes/minigames/BricksScene.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/bricks/Dead.h"
#include "minigames/arcade/bricks/Loptica.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/bricks/klizac.h"
#include "minigames/arcade/bricks/kraj.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kCameraHalfHeight = 5.f;
// The field: walls at x = +-2.8 and y = 5, the paddle's line at -3.3 (its parent stands at
// 2.18, so the continue's local -5.48 is that line), the ball's start 1.8 above it (its
// parent at -0.7), the bottom line at -2.3, the fall trigger at -4.6.
constexpr float kWallX = 2.8f, kWallTop = 5.f;
constexpr float kPaddleParentY = 2.18f, kBallParentY = -0.7f;
constexpr float kBottomLine = -2.3f, kFallLine = -4.6f;
// Bricks are 0.6 by 0.3, 0.7 apart; a new row comes in at 3.8 under the rows' parent.
constexpr Vector2 kBrick{0.6f, 0.3f};
// Leaves 0.1 between neighbouring bricks. The seven places run from -2.1 to 2.1, so a full row's
// outer edges are at +-2.4, 0.4 short of the walls, and the ball, 0.3 across, still fits through
// there.
constexpr float kBrickStep = 0.7f;
constexpr Vector3 kNewRow{0, 3.8f, 0};
// Must not exceed the number of patterns, since the scene's rows index kRowPatterns directly.
constexpr int kSceneRows = 3;
constexpr float kBallRadius = 0.15f;
// Shared by the walls, the bricks, the paddle and the ball. The two lines and the paddle's handle
// go without it, since nothing bounces off a trigger.
const engine::PhysicsMaterial2D kBouncy{0.f, 1.f};

// Which of the seven places of a row hold a brick, for the four row templates.
constexpr std::array<std::array<bool, 7>, 4> kRowPatterns{{
    {true, true, true, true, true, true, true},
    {true, false, true, false, true, false, true},
    {false, true, true, true, true, true, false},
    {true, true, false, true, false, true, true},
}};

// The position is the centre of the box, so callers shift a wall outwards by half its thickness to
// keep its inner face on the edge of the field.
GameObject* Wall(const std::string& name, Vector3 at, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetSharedMaterial(kBouncy);
    return o;
}

// Leaves the row at its parent's origin; a caller that wants it elsewhere moves it afterwards. The
// row gets MainManager's tag and the bricks get kraj's, so a search by one tag doesn't find the
// other.
GameObject* Row(const std::string& name, const std::array<bool, 7>& pattern, GameObject* parent) {
    GameObject* row = GameObject::Create(name, parent);
    row->SetTag(MainManager::kRowTag);
    for (int i = 0; i < 7; ++i) {
        if (!pattern[static_cast<std::size_t>(i)]) continue;
        GameObject* brick = GameObject::Create("Kockica", row);
        brick->SetTag(kraj::kBrickTag);
        // The place comes from the pattern's index and not from a running count of bricks, so a
        // skipped place stays a gap: i = 0 gives -2.1, i = 3 gives 0 and i = 6 gives 2.1.
        brick->transform().SetLocalPosition({(static_cast<float>(i) - 3) * kBrickStep, 0, 0});
        auto& box = brick->AddComponent<engine::BoxCollider2D>();
        box.SetSize(kBrick);
        box.SetSharedMaterial(kBouncy);
        brick->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Kockica", 60);
    }
    return row;
}

// Being a trigger, the line reports contact without stopping anything, which lets the ball cross
// the bottom line on its way to the paddle and back. The box is 0.2 high around y, so the line at
// -2.3 reaches from -2.4 to -2.2.
GameObject* Line(const std::string& name, float y) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition({0, y, 0});
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize({2 * kWallX, 0.2f});
    box.SetIsTrigger(true);
    return o;
}

// The canvas is passed both as the parent of the panels and as the object the buttons call,
// because MainManager sits on it. The method names are plain strings that the compiler can't
// check, so a renamed handler has to be renamed here too.
void Panels(GameObject* canvas, MainManager& game) {
    game.ParePolje = SceneKit::Label("ParePolje", canvas, {300, 850}, "0");
    game.PlayPanel = MiniGameKit::Panel("PlayPanel", canvas, true);
    MiniGameKit::Bound(game.PlayPanel, {0, 0}, canvas, "PlayGame");
    game.RestartPanel = MiniGameKit::Panel("RestartPanel", canvas);
    MiniGameKit::Bound(game.RestartPanel, {0, 0}, canvas, "Restart1");
    MiniGameKit::Bound(game.RestartPanel, {0, -200}, canvas, "GameOver");
    game.watchPanel = MiniGameKit::Panel("watchPanel", canvas);
    MiniGameKit::Bound(game.watchPanel, {0, 300}, canvas, "ContinueGameBricks");
    game.nastaviPanel = MiniGameKit::Panel("nastaviPanel", canvas);
    MiniGameKit::Bound(game.nastaviPanel, {0, 500}, canvas, "GoOn");
}
} // namespace

void BuildBricksScene() {
    MiniGameKit::OrthographicCamera(kCameraHalfHeight);

    engine::AudioSource* music = MiniGameKit::Sound("LoopSnd", MiniGameKit::Clip("LoopSnd"));
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    // The returned source isn't kept, so the name is what identifies this sound from here on.
    MiniGameKit::Sound("GameOverZvuk", MiniGameKit::Clip("GameOverZvuk"));

    // The centre at -2.8 - 0.25 = -3.05 puts the inner face at -2.8. A height of 12 takes the side
    // walls down to -6, past the fall trigger at -4.6, so a missed ball meets the trigger before
    // it could leave sideways.
    Wall("LeftWall", {-kWallX - 0.25f, 0, 0}, {0.5f, 12});
    Wall("RightWall", {kWallX + 0.25f, 0, 0}, {0.5f, 12});
    // 5.6 + 1 = 6.6 wide, which reaches the outer faces of the side walls at +-3.3 and closes both
    // upper corners.
    Wall("TopWall", {0, kWallTop + 0.25f, 0}, {2 * kWallX + 1, 0.5f});
    Line("Dead", kFallLine)->AddComponent<Dead>();
    Line("kraj", kBottomLine)->AddComponent<kraj>();

    GameObject* rows = GameObject::Create("Protivnik");
    GameObject* templates = MiniGameKit::Templates();
    std::vector<GameObject*> rowTemplates;
    for (std::size_t i = 0; i < kRowPatterns.size(); ++i)
        rowTemplates.push_back(Row("Red" + std::to_string(i), kRowPatterns[i], templates));
    // The first row stands where new rows come in and the others follow downwards at the manager's
    // own row step, so the starting rows share its spacing. They use patterns 0 to 2; the fourth
    // appears among the templates alone.
    for (int i = 0; i < kSceneRows; ++i)
        Row("Red", kRowPatterns[static_cast<std::size_t>(i)], rows)
            ->transform()
            .SetLocalPosition(kNewRow - Vector3{0, MainManager::kRowStep * static_cast<float>(i), 0});

    // A continue puts the ball and the paddle back in their parents.
    GameObject* player = GameObject::Create("Igrac");
    player->transform().SetPosition({0, kPaddleParentY, 0});
    GameObject* paddle = GameObject::Create("klizac", player);
    paddle->SetTag(Loptica::kPaddleTag);
    paddle->SetLayer(engine::Physics::kIgnoreRaycastLayer);  // the pointer takes the handle
    paddle->transform().SetLocalPosition({0.094f, -5.48f, 0});
    // A shallow roof, so a ball falling straight down leaves it at a slant.
    auto& roof = paddle->AddComponent<engine::PolygonCollider2D>();
    // The roof rises 0.1 over a half width of 0.7, a slope of about 8 degrees, so a ball coming
    // straight down leaves about 16 degrees off the vertical, to the side it landed on.
    roof.SetPoints({{-0.7f, -0.15f}, {0.7f, -0.15f}, {0.7f, 0.05f}, {0, 0.15f}, {-0.7f, 0.05f}});
    roof.SetSharedMaterial(kBouncy);
    paddle->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Paddle", 140);
    GameObject* handle = GameObject::Create("Handle", paddle);
    auto& grip = handle->AddComponent<engine::BoxCollider2D>();
    // Larger than the paddle (1.4 by 0.3) so it is easier to grab, and a trigger so the ball
    // passes through the extra area instead of bouncing off it. As a child of the paddle it moves
    // along with it.
    grip.SetSize({1.6f, 1.2f});
    grip.SetIsTrigger(true);
    handle->AddComponent<klizac>().klizac1 = paddle;

    GameObject* balls = GameObject::Create("Loptice");
    balls->transform().SetPosition({0, kBallParentY, 0});
    GameObject* ball = GameObject::Create("Loptica", balls);
    ball->SetTag(Dead::kBallTag);
    ball->transform().SetLocalPosition({0, -0.8f, -0.367f});
    auto& round = ball->AddComponent<engine::CircleCollider2D>();
    round.SetRadius(kBallRadius);
    round.SetSharedMaterial(kBouncy);
    // Loptica keeps the address of this body, taken after more components have been added to the
    // ball, so AddComponent must not move the existing ones.
    auto& body = ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    ball->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Loptica", 30);
    auto& loptica = ball->AddComponent<Loptica>();
    loptica.LopticaJump = &body;
    loptica.destroySnd = MiniGameKit::Clip("Destroy");
    loptica.bounceSnd = MiniGameKit::Clip("Bounce");

    GameObject* canvas = SceneKit::Canvas(MainManager::kObject);
    auto& game = canvas->AddComponent<MainManager>();
    game.Protivnik = rows;
    game.Protivnici = rowTemplates;
    // A position local to the rows' parent, the same one the first scene row was given.
    game.Pozicija = kNewRow;
    game.lopticaGO = ball;
    game.klizac = paddle;
    Panels(canvas, game);

    MiniGameKit::AddHappiness();
}
