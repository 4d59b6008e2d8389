/*
 * Assembles the colour lines minigame, in which pairs of coloured balls on a 3 x 3 board are
 * joined by arrows. Templates are made first, because the levels and the drag head store pointers
 * to them. Each entry of the level table then becomes an inactive board with its own triggers,
 * handed to the manager in table order. Ball, arrow and fill templates are stored and read by
 * position as blue, red, green, so that order has to hold throughout. Buttons send named messages
 * to the manager, except in the pick menu, where the panel itself is the target.
 */
#include "scenes/minigames/ColourLinesScene.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/lines/DestroyCrvene.h"
#include "minigames/arcade/lines/DestroyPlave.h"
#include "minigames/arcade/lines/DestroyStrelice.h"
#include "minigames/arcade/lines/DestroyZelene.h"
#include "minigames/arcade/lines/DetectCrven.h"
#include "minigames/arcade/lines/DetectPlav.h"
#include "minigames/arcade/lines/DetectZelen.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/lines/DriveCanvas.h"
#include "minigames/arcade/lines/FindAndDestroy.h"
#include "minigames/arcade/lines/Grid1.h"
#include "minigames/arcade/lines/InstantiateGranica.h"
#include "minigames/arcade/lines/KockaEnter.h"
#include "minigames/arcade/lines/KockaSkripta.h"
#include "minigames/arcade/lines/Scroller.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// The board: 3 x 3 cells of 0.9 units around the origin, seen by an orthographic camera
// 10 units high.
constexpr float kBoardSize = 2.7f;
// 0.9 units. The division by 3 matches the rows and columns set on the grid and the middle index
// used by Centre, so a board of another size needs all of them changed.
constexpr float kCell = kBoardSize / 3;
constexpr float kCameraHalfHeight = 5.f;
constexpr float kCameraDepth = -10.f;
// Balls are 0.3 units across the middle, arrows 0.4 by 0.1: an arrow on an edge reaches
// the balls of both cells beside it and nothing else.
constexpr float kBallRadius = 0.3f;
// Half the length, 0.2, lies on either side of the edge. A ball's centre is 0.45 from the edge and
// its radius is 0.3, so the ball begins 0.15 away and the arrow overlaps it by 0.05. A shorter
// arrow or a smaller ball soon loses that contact.
constexpr Vector2 kArrowSize{0.4f, 0.1f};
constexpr float kHeadSize = 0.3f;
// The edge triggers sit where an arrow laid from them lands on the edge itself.
constexpr Vector2 kAcrossTrigger{0.1f, 0.6f}, kAlongTrigger{0.6f, 0.1f};
// Serves as the thickness of the strips, as their distance from the board and as their overhang at
// either side.
constexpr float kEdgeStrip = 0.3f;
// Border pieces are small pictures scaled up to the cell.
constexpr int kBorderPixels = 5;

// The ten levels: the column and row of the blue, red and green pairs.
struct Level {
    // The table below fills these by position, so swapping two fields would silently swap colours
    // in all ten levels.
    Vector2 plava, plava2, crvena, crvena2, zelena, zelena2;
};
// Columns and rows run from 0 to 2, and the six cells of a level are all different, which leaves
// three free for the paths. In the third entry blue runs up column 0, red goes from (1, 0) through
// (2, 0) and (2, 1) to (2, 2), and green joins (1, 1) to (1, 2), so the nine cells are all used. A
// new level should be checked for such a solution.
constexpr std::array<Level, 10> kLevels{{
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},  // three rows
    {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}},  // three columns
    {{0, 0}, {0, 2}, {1, 0}, {2, 2}, {1, 1}, {1, 2}},
    {{2, 0}, {2, 2}, {1, 0}, {0, 2}, {1, 1}, {1, 2}},
    {{0, 2}, {2, 2}, {0, 0}, {2, 1}, {0, 1}, {1, 1}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 1}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 1}, {2, 0}, {2, 2}, {0, 1}, {1, 2}},
    {{2, 0}, {1, 1}, {0, 0}, {0, 2}, {2, 1}, {1, 2}},
    {{0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{2, 0}, {2, 2}, {0, 0}, {0, 2}, {1, 0}, {1, 2}},
}};

// Maps a column or row to the middle of its cell: 0, 1 and 2 give -0.9, 0 and 0.9. The 1
// subtracted is the middle index of three, which puts the board's centre on the origin.
float Centre(int i) { return (static_cast<float>(i) - 1) * kCell; }

// Makes an undrawn trigger box, placed relative to its parent. It goes on the ignore-raycast
// layer, as do the fills and the drag head, while balls and arrows keep the layer they are created
// with.
GameObject* Trigger(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return o;
}

// Builds the arrow of one colour. The component type and the colour are chosen separately by the
// caller, so nothing here stops a blue arrow from getting the red component; MakeTemplates has to
// pair them correctly.
template <class Arrow>
GameObject* ArrowTemplate(LineColour c, GameObject* holder) {
    GameObject* o = GameObject::Create(LineColours::Of(c).arrow, holder);
    o->SetTag(LineColours::Of(c).arrowTag);
    o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(LineColours::Of(c).arrow, 40);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize(kArrowSize);
    box.SetIsTrigger(true);
    o->AddComponent<Arrow>();
    return o;
}

// Builds the fill of one colour, whose single string serves as object name, tag and picture name.
// As with the arrows, the caller has to pair the Detect type with the colour.
template <class Detect>
GameObject* FillTemplate(LineColour c, GameObject* holder) {
    GameObject* o = GameObject::Create(LineColours::Of(c).fill, holder);
    o->SetTag(LineColours::Of(c).fill);
    o->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto& sr = o->AddComponent<engine::SpriteRenderer>();
    sr.sprite = MiniGameKit::Picture(LineColours::Of(c).fill);
    // Only the drawing is off. The trigger box below stays enabled, so the fill can be touched
    // while it is still unseen.
    sr.SetEnabled(false);
    auto& box = o->AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetIsTrigger(true);
    o->AddComponent<Detect>();
    return o;
}

GameObject* BallTemplate(const char* name, GameObject* holder) {
    GameObject* o = GameObject::Create(name, holder);
    o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(name);
    // The radius is set on the ball as placed: scaled by the cell and the ball's own scale.
    o->AddComponent<engine::CircleCollider2D>().SetRadius(kBallRadius / (0.7679999f * kCell));
    o->AddComponent<KockaSkripta>();
    return o;
}

// Balls lie in pairs, two for each colour, so colour n owns entries 2n and 2n + 1; arrows and
// fills have one entry for each colour.
struct Templates {
    GameObject* balls[6];
    GameObject* arrows[3];
    GameObject* fills[3];
};

Templates MakeTemplates() {
    GameObject* holder = MiniGameKit::Templates();
    Templates t{};
    int i = 0;
    // Fills the pairs in the order of kAll, whereas MakeLevel reads entries 0 and 1 as blue, 2 and
    // 3 as red, 4 and 5 as green. So kAll must list exactly these three colours in this order; a
    // fourth would write past the array.
    for (LineColour c : LineColours::kAll) {
        t.balls[i++] = BallTemplate(LineColours::Of(c).ball, holder);
        t.balls[i++] = BallTemplate(LineColours::Of(c).ballZ, holder);
    }
    t.arrows[0] = ArrowTemplate<DestroyPlave>(LineColour::Blue, holder);
    t.arrows[1] = ArrowTemplate<DestroyCrvene>(LineColour::Red, holder);
    t.arrows[2] = ArrowTemplate<DestroyZelene>(LineColour::Green, holder);
    t.fills[0] = FillTemplate<DetectPlav>(LineColour::Blue, holder);
    t.fills[1] = FillTemplate<DetectCrven>(LineColour::Red, holder);
    t.fills[2] = FillTemplate<DetectZelen>(LineColour::Green, holder);

    // The border pieces the cells load by name.
    GameObject* resources = MiniGameKit::Templates(InstantiateGranica::kResources);
    for (const char* piece : InstantiateGranica::kPieces)
        GameObject::Create(piece, resources)->AddComponent<engine::SpriteRenderer>().sprite =
            MiniGameKit::Picture(piece, kBorderPixels);
    return t;
}

// A level: its board and, on its edges, the triggers that lay arrows and the strips
// above and below the board that wipe the path leaving it.
GameObject* MakeLevel(int index, const Level& l, GameObject* parent, const Templates& t, engine::Text* timer) {
    // The index becomes part of the name, so the first level is Level0.
    GameObject* level = GameObject::Create("Level" + std::to_string(index), parent);
    auto& grid = level->AddComponent<Grid1>();
    grid.pozicijaPlave = l.plava;
    grid.pozicijaPlave2 = l.plava2;
    grid.pozicijaCrvene = l.crvena;
    grid.pozicijaCrvene2 = l.crvena2;
    grid.pozicijaZelene = l.zelena;
    grid.pozicijaZelene2 = l.zelena2;
    // The plain ball and its Z partner come from neighbouring entries of one colour, matching the
    // two positions set above for that colour.
    grid.LopticaPlava = t.balls[0];
    grid.LopticaPlavaZ = t.balls[1];
    grid.LopticaCrvena = t.balls[2];
    grid.LopticaCrvenaZ = t.balls[3];
    grid.LopticaZelena = t.balls[4];
    grid.LopticaZelenaZ = t.balls[5];
    grid.PlavaKocka = t.fills[0];
    grid.CrvenaKocka = t.fills[1];
    grid.ZelenaKocka = t.fills[2];
    grid.rows = grid.cols = 3;
    grid.gridSize = {kBoardSize, kBoardSize};
    grid.cellSprite = MiniGameKit::Picture("Cell");
    grid.TimerText = timer;
    for (int a = 0; a < 3; ++a)
        for (int edge = 0; edge < 2; ++edge) {
            // The edge between two cells lies halfway between their centres: -0.45 for edge 0 and
            // 0.45 for edge 1. Three lines of cells with two inner edges each, in both directions,
            // give twelve triggers, one for each inner edge of the board.
            const float between = (Centre(edge) + Centre(edge + 1)) / 2;
            Trigger(KockaEnter::kAcross, level, {between + KockaEnter::kAcrossShift, Centre(a)}, kAcrossTrigger);
            Trigger(KockaEnter::kAlong, level, {Centre(a), between + KockaEnter::kAlongShift}, kAlongTrigger);
        }
    // 1.35 + 0.3 = 1.65 is the strip's centre, so it covers 1.5 to 1.8 and leaves 0.15 free next
    // to the board. Its width is 3.3, which reaches 0.3 past either side and catches a path that
    // leaves near a corner.
    const float beyond = kBoardSize / 2 + kEdgeStrip;
    Trigger(LineColours::kTopEdge, level, {0, beyond}, {kBoardSize + 2 * kEdgeStrip, kEdgeStrip});
    Trigger(LineColours::kBottomEdge, level, {0, -beyond}, {kBoardSize + 2 * kEdgeStrip, kEdgeStrip});
    // The ten boards share one parent and the same coordinates, so two active at once would have
    // their balls and triggers on top of each other.
    level->SetActive(false);
    return level;
}
} // namespace

void BuildColourLinesScene() {
    engine::Camera* camera = SceneKit::MainCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraHalfHeight);
    camera->transform().SetPosition({0, 0, kCameraDepth});

    // Has to precede the drag head and the levels, which copy these pointers as they are set up.
    const Templates templates = MakeTemplates();
    GameObject* canvas = SceneKit::Canvas("Canvas");
    canvas->AddComponent<DriveCanvas>();
    engine::Text* timer = SceneKit::Label("TimerText", canvas, {0, 800}, "10");

    GameObject* manager = GameObject::Create(DrawLinesManager::kObject);
    auto& game = manager->AddComponent<DrawLinesManager>();
    auto& overSound = manager->AddComponent<engine::AudioSource>();
    overSound.SetPlayOnAwake(false);
    overSound.SetClip(MiniGameKit::Clip("GameOver"));
    overSound.SetVolume(0.7f);
    GameObject::Create(FindAndDestroy::kObject)->AddComponent<FindAndDestroy>();
    // An empty object named by KockaEnter, kept in the scene as the parent for arrows and also
    // given to the manager.
    game.Strelice = GameObject::Create(KockaEnter::kArrowParent);
    MiniGameKit::Sound(DestroyStrelice::kCompleteSound, MiniGameKit::Clip("Complete"));

    GameObject* head = GameObject::Create(KockaEnter::kObject);
    head->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto& headBox = head->AddComponent<engine::BoxCollider2D>();
    headBox.SetSize({kHeadSize, kHeadSize});
    headBox.SetIsTrigger(true);
    // The head starts without contact, so it cannot set off an edge trigger before its box is
    // enabled.
    headBox.SetEnabled(false);
    auto& kocka = head->AddComponent<KockaEnter>();
    kocka.StrelicaPlava = templates.arrows[0];
    kocka.StrelicaCrvena = templates.arrows[1];
    kocka.StrelicaZelena = templates.arrows[2];
    auto& arrowSound = head->AddComponent<engine::AudioSource>();
    arrowSound.SetPlayOnAwake(false);
    arrowSound.SetClip(MiniGameKit::Clip("Strelica"));
    kocka.Strelica = &arrowSound;
    GameObject* particle = GameObject::Create(KockaSkripta::kParticle);
    // The child starts inactive while its parent stays active, so the parent can still be found in
    // the scene.
    GameObject::Create("Partikal", particle)->SetActive(false);

    // The boards: ten 3 x 3 levels; the larger boards have none yet.
    game.GridBackground = &SceneKit::Picture("GridBackground", canvas, {0, 0}, {900, 900})->gameObject();
    game.GridSve = GameObject::Create("GridSve");
    game.Object3x3 = GameObject::Create("Object3x3", game.GridSve);
    game.Object4x4 = GameObject::Create("Object4x4", game.GridSve);
    game.Object5x5 = GameObject::Create("Object5x5", game.GridSve);
    game.Object4x4->SetActive(false);
    game.Object5x5->SetActive(false);
    // Position in Grid3x3Level, index in kLevels and number in the object's name are the same, so
    // inserting a level in the middle of the table renumbers those after it.
    for (int i = 0; i < static_cast<int>(kLevels.size()); ++i)
        game.Grid3x3Level.push_back(MakeLevel(i, kLevels[static_cast<std::size_t>(i)], game.Object3x3, templates, timer));

    game.PareText = SceneKit::Label("PareText", canvas, {300, 800}, "0");
    MiniGameKit::Bound(canvas, {-400, 800}, manager, "OpenPause");
    game.menuSnd = MiniGameKit::Sound("menuSnd", MiniGameKit::Clip("Menu"));
    game.clickSnd = MiniGameKit::Sound("clickSnd", MiniGameKit::Clip("Click"));
    game.completeSnd = MiniGameKit::Sound("completeSnd", MiniGameKit::Clip("Complete1"));
    game.completeSnd1 = MiniGameKit::Sound("completeSnd1", MiniGameKit::Clip("Complete2"));

    // A level won, and the way on.
    game.Completed = MiniGameKit::Panel("Completed", canvas);
    MiniGameKit::Bound(game.Completed, {0, -200}, manager, "Continue");

    // Game over, with the double-coins offer.
    game.GameOver = MiniGameKit::Panel("GameOver", canvas);
    game.TextScore = SceneKit::Label("TextScore", game.GameOver, {0, 300});
    MiniGameKit::Bound(game.GameOver, {0, 100}, manager, "ContinueOver");
    MiniGameKit::Bound(game.GameOver, {0, -100}, manager, "Restart");
    MiniGameKit::Bound(game.GameOver, {0, -300}, manager, "Quit");
    MiniGameKit::Bound(game.GameOver, {0, -500}, manager, "ZoviReklamu");
    // The callback sends Score to the manager. It holds the bare manager pointer, so the manager
    // must still exist when the offer calls it.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, manager, "gledajVideoZaDupliCoins", game.GameOver, game.GameOver,
                                                     [manager] { manager->SendMessage("Score"); });
    game.WatchVideo = offer.watchVideo;
    game.AreYouSure = offer.areYouSure;
    game.ThanksForWatching = offer.thanks;
    // Sits on the thanks panel, so it can only be made after the offer has returned that panel.
    game.Text = SceneKit::Label("Text", game.ThanksForWatching, {0, 200});

    // The pause menu of the back key.
    game.PauseMeni = MiniGameKit::Panel("PauseMeni", canvas);
    MiniGameKit::Bound(game.PauseMeni, {0, 200}, manager, "PlayButton");
    MiniGameKit::Bound(game.PauseMeni, {0, 0}, manager, "Restart");
    MiniGameKit::Bound(game.PauseMeni, {0, -200}, manager, "Quit");
    // The button's own image doubles as the sound icon. It is used without a null check two steps
    // on, so Bound has to return a button whose object carries an Image.
    engine::Button* sound = MiniGameKit::Bound(game.PauseMeni, {0, -400}, manager, "Zvuk");
    game.Zvuk1 = sound->GetComponent<engine::Image>();
    game.SndOn = "SndOn";
    game.SndOFF = "SndOFF";
    game.Zvuk1->spriteName = game.SndOn;

    // The board-size picker, one page per size.
    game.PickMenu = MiniGameKit::Panel("PickMenu", canvas);
    // The Scroller lives on the panel itself, which is why the open, Add and Remove buttons below
    // name the panel as their target.
    auto& scroller = game.PickMenu->AddComponent<Scroller>();
    const std::pair<const char*, const char*> pages[] = {{"Page3x3", "OpenTri"}, {"Page4x4", "OpenCetri"}, {"Page5x5", "OpenPet"}};
    // The pages are stacked at one position and pushed in size order, so an index in ScrolObjects
    // stands for 3 x 3, 4 x 4 or 5 x 5.
    for (const auto& [page, open] : pages) {
        GameObject* p = SceneKit::Element(page, game.PickMenu, {0, 0}, {800, 800});
        MiniGameKit::Bound(p, {0, 0}, game.PickMenu, open);
        scroller.ScrolObjects.push_back(p);
    }
    MiniGameKit::Bound(game.PickMenu, {-400, -600}, game.PickMenu, "Remove");
    MiniGameKit::Bound(game.PickMenu, {400, -600}, game.PickMenu, "Add");

    MiniGameKit::AddHappiness();
}
