/*
 * Builds the bow mini-game: the camera, the hidden templates, the target, the catcher around the
 * field, the bow and the canvases. The bowAndArrow component on the bow is the centre: it is given
 * references to the other parts, and the buttons call its methods by name. The templates are made
 * first, because the arrow's template and the game both refer to the rising text. Arrow, target
 * and catcher sit on the layer that raycasts ignore, while the backdrop does not, so an aiming ray
 * passes through the play and meets the backdrop.
 */
#include "scenes/minigames/BowAndArrowScene.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bow/RisingText.h"
#include "minigames/action/bow/bowAndArrow.h"
#include "minigames/action/bow/camMovement.h"
#include "minigames/action/bow/rotateArrow.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// The play happens in the plane z = -3; the camera rests 6.32 in front of it. The arrow
// is 1.4 long; the target 3 high and 0.2 thick; the catcher's ground, left and right walls
// take every arrow that misses; the aiming backdrop stands behind the play, at z = 2.
constexpr float kPlayZ = -3.f;
constexpr Vector3 kArrow{1.4f, 0.1f, 0.1f};
// Measured from the arrow's centre: half of 1.4 is 0.7, so the head point lies 0.1 inside the tip.
constexpr Vector3 kArrowHead{0.6f, 0, 0};
// Thin along x, the arrow's long axis: at its start of x = 3 the target's faces are at 2.9 and
// 3.1.
constexpr Vector3 kTarget{0.2f, 3.f, 1.f};
constexpr Vector3 kTargetStart{3.f, 0.f, kPlayZ};
constexpr float kBackdropZ = 2.f;

// Each call adds one more box, so several calls on one object give it several colliders. `center`
// is an offset from the object, not a world position.
engine::BoxCollider& Solid(GameObject* o, Vector3 size, Vector3 center = {}) {
    auto& box = o->AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    return box;
}

// A new material on each call, so changing one object's look leaves the others as they are.
std::shared_ptr<engine::Material> Look(const std::string& name) { return std::make_shared<engine::Material>(name); }

GameObject* ArrowTemplate(GameObject* holder, GameObject* risingText) {
    GameObject* arrow = GameObject::Create("arrow", holder);
    // Keeps arrows out of the aiming ray's way.
    arrow->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    Solid(arrow, kArrow);
    arrow->AddComponent<engine::MeshRenderer>().SetMaterial(Look("Arrow"));
    auto& sound = arrow->AddComponent<engine::AudioSource>();
    // Otherwise the source would start by itself as soon as an arrow becomes active.
    sound.SetPlayOnAwake(false);
    auto& flight = arrow->AddComponent<rotateArrow>();
    flight.arrowHead = GameObject::Create("arrowHead", arrow);
    flight.arrowHead->transform().SetLocalPosition(kArrowHead);
    // The template itself; the game component is given the same object.
    flight.risingText = risingText;
    flight.targetHit = MiniGameKit::Clip("targetHit");
    return arrow;
}

GameObject* RisingTemplate(GameObject* holder) {
    GameObject* text = GameObject::Create("risingText", holder);
    text->AddComponent<engine::TextMesh>();
    text->AddComponent<engine::MeshRenderer>().SetMaterial(Look("RisingText"));
    text->AddComponent<RisingText>();
    return text;
}

GameObject* Target() {
    // The name comes from rotateArrow's own constant, so the scene and the flight code cannot
    // drift apart on it.
    GameObject* target = GameObject::Create(rotateArrow::kTarget);
    target->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    target->transform().SetPosition(kTargetStart);
    Solid(target, kTarget);
    target->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Meta", 300);
    // The first child carries a centre-hit arrow along with the target's swing.
    GameObject::Create("centar", target);
    target->AddComponent<engine::Animator>().SetController("Target");
    return target;
}

// The ground and both walls are boxes of one object, so a hit on any of them is a hit on the same
// name. The object stays at the origin, which makes the centres below world positions.
void Catcher() {
    GameObject* cube = GameObject::Create(rotateArrow::kCatcher);
    cube->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    // Reaches from x = -40 to 60, past both walls, with its top at y = -5.5.
    Solid(cube, {100, 1, 6}, {10, -6, kPlayZ});   // the ground
    // The walls' inner faces are at x = -13.5 and 23.5. Each runs from y = -20 to 60, well below
    // the ground's top, so no gap is left at the corners.
    Solid(cube, {1, 80, 6}, {-14, 20, kPlayZ});   // left
    Solid(cube, {1, 80, 6}, {24, 20, kPlayZ});    // right
    GameObject* backdrop = GameObject::Create("Pozadina");
    // Left off the ignored layer on purpose of aiming: this is the surface a ray should find. Its
    // front is at z = 1.95, behind the catcher's boxes, which end at z = 0.
    Solid(backdrop, {400, 400, 0.1f}, {0, 0, kBackdropZ});
}

// The background is stretched over the whole canvas and made first, so the labels and buttons
// added later come after it among the children.
GameObject* FullCanvas(const char* name, int order) {
    GameObject* canvas = SceneKit::Canvas(name, order);
    GameObject* back = GameObject::Create("Background", canvas);
    SceneKit::Stretch(*back);
    back->AddComponent<engine::Image>();
    return canvas;
}

// The orders decide what covers what: the game's canvas is 1, game over 3, and menu, instructions
// and high score 4, so the high score lies over the game-over canvas whose button asks for it. No
// canvas is hidden here.
void Canvases(bowAndArrow& game, GameObject* bow) {
    game.menuCanvas = FullCanvas("menuCanvas", 4);
    MiniGameKit::Bound(game.menuCanvas, {0, 150}, bow, "startGame");
    MiniGameKit::Bound(game.menuCanvas, {0, -50}, bow, "showInstructions");

    game.instructionsCanvas = FullCanvas("instructionsCanvas", 4);
    MiniGameKit::Bound(game.instructionsCanvas, {0, -300}, bow, "hideInstructions");

    game.highscoreCanvas = FullCanvas("highscoreCanvas", 4);
    game.actualHighscoreText = SceneKit::Label("actualHighscoreText", game.highscoreCanvas, {0, 200});
    // Kept as an object, so the message can be switched on and off apart from the score above it.
    game.newHighText = &SceneKit::Label("newHighText", game.highscoreCanvas, {0, 50}, "New high score!")->gameObject();
    MiniGameKit::Bound(game.highscoreCanvas, {0, -200}, bow, "hideHighScore");

    // The game canvas covers nothing: the play is aimed through it.
    game.gameCanvas = SceneKit::Canvas("gameCanvas", 1);
    // Anchored to the top left corner. The score's row is 80 lower, exactly one label height, so
    // the two rows meet without overlapping.
    game.arrowText = &SceneKit::AnchoredText("arrowText", game.gameCanvas, {0, 1}, {220, -60}, {400, 80}, 40);
    game.scoreText = &SceneKit::AnchoredText("scoreText", game.gameCanvas, {0, 1}, {220, -140}, {400, 80}, 40);
    game.Coinstext = &SceneKit::AnchoredText("Coinstext", game.gameCanvas, {0.5f, 1}, {0, -60}, {300, 80}, 40);
    SceneKit::SpriteButton("GoBack", game.gameCanvas, "Back", {1, 1}, {-90, -70}, {140, 110}).onClick.AddListener(bow, "GoBack");

    game.gameOverCanvas = FullCanvas("gameOverCanvas", 3);
    game.endscoreText = SceneKit::Label("endscoreText", game.gameOverCanvas, {0, 150});
    MiniGameKit::Bound(game.gameOverCanvas, {0, -150}, bow, "checkHighScore");
}
} // namespace

void BuildBowAndArrowScene() {
    engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::LandscapeLeft);
    engine::Camera* camera = SceneKit::MainCamera();
    // The rest position is camMovement's own constant, so the camera starts where that script
    // takes it to be at rest.
    camera->transform().SetPosition({0, 0, camMovement::kRestZ});
    camera->gameObject().AddComponent<camMovement>();

    GameObject* templates = MiniGameKit::Templates();
    GameObject* risingText = RisingTemplate(templates);
    GameObject* target = Target();
    Catcher();

    GameObject* bow = GameObject::Create("Bow");
    bow->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Luk", 300);
    auto& sound = bow->AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    auto& game = bow->AddComponent<bowAndArrow>();
    game.bowString = GameObject::Create("bowString", bow);
    // Needs the rising text made above, which the arrow's flight component refers to.
    game.arrowTemplate = ArrowTemplate(templates, risingText);
    game.gameManager = GameObject::Create("gameManager");
    game.risingText = risingText;
    game.target = target;
    game.mixer = engine::AudioMixer::Default();
    game.stringRelease = MiniGameKit::Clip("stringRelease");
    game.arrowSwoosh = MiniGameKit::Clip("arrowSwoosh");
    game.hitCenter = MiniGameKit::Clip("hitCenter");
    game.hitOther = MiniGameKit::Clip("hitOther");
    engine::AudioSource* music = MiniGameKit::Sound("BackgroundMuzika", MiniGameKit::Clip("Muzika"));
    music->SetLoop(true);
    // Unlike the bow's and the arrow's sources, the music starts by itself.
    music->SetPlayOnAwake(true);
    game.BackgroundMuzika = &music->gameObject();
    game.Izgubio = GameObject::Create("Izgubio");
    game.Izgubio->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture("Izgubio", 200);
    // Hidden at the start; the game holds the pointer and can show it.
    game.Izgubio->SetActive(false);
    // Comes after the component is added, since the canvases are stored in its fields and the
    // buttons are bound to the bow.
    Canvases(game, bow);

    MiniGameKit::AddHappiness();
}
