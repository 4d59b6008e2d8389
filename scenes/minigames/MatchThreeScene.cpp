/*
 * Lays out the match-three minigame around ShapesManager, which receives the piece and explosion
 * templates, the sounds, the labels and the panels. No board is built here; the pieces are made
 * only as templates under a common holder. A piece's name is a prefix and a colour word, and it
 * must stay intact because it identifies the piece's type. The manager's object comes first, as
 * the buttons use it as their target.
 */
#include "scenes/minigames/MatchThreeScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/ads/brojiReklame.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/ShapesManager.h"
#include "minigames/arcade/match3/SoundManager2.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;

namespace {
// Six colours; a piece's type is its template's name, and the bonus pieces carry the
// same colour words.
constexpr const char* kColours[] = {"Red", "Blue", "Green", "Yellow", "Purple", "Orange"};
// Joined with a colour word this gives names such as Bubl_Red, which serve as object name and
// picture name alike.
constexpr const char* kCandyPrefix = "Bubl_";
constexpr const char* kBonusPrefix = "Bonus_";
// Pieces 0.7 units apart; each takes the pointer over most of its cell.
constexpr float kPieceSize = 0.65f;
// Shows 8 units of height, enough for 11 rows at 0.7, which take 7.7.
constexpr float kCameraHalfHeight = 4.f;

GameObject* Piece(const std::string& name, GameObject* holder) {
    GameObject* o = GameObject::Create(name, holder);
    o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(name, 65);
    o->AddComponent<engine::BoxCollider2D>().SetSize({kPieceSize, kPieceSize});
    o->AddComponent<Shape>();
    return o;
}
} // namespace

void BuildMatchThreeScene() {
    engine::Camera* camera = SceneKit::MainCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraHalfHeight);
    camera->transform().SetPosition({0, 0, -10});

    GameObject* manager = GameObject::Create(ShapesManager::kObject);
    auto& game = manager->AddComponent<ShapesManager>();
    // Sits on the manager's own object, and the manager also gets a direct pointer to it.
    auto& sound = manager->AddComponent<SoundManager2>();
    sound.crincleAudioClip = MiniGameKit::Clip("Crincle");
    game.soundManager = &sound;
    game.ZvukPozadina = MiniGameKit::Clip("ZvukPozadina");
    game.Muzika = MiniGameKit::Sound("Muzika", game.ZvukPozadina);

    GameObject* holder = MiniGameKit::Templates();
    // Both lists grow together, so the same index means the same colour in each: entry 0 is
    // Bubl_Red and Bonus_Red. A new colour needs a picture for both.
    for (const char* colour : kColours) {
        game.CandyTemplates.push_back(Piece(std::string(kCandyPrefix) + colour, holder));
        game.BonusTemplates.push_back(Piece(std::string(kBonusPrefix) + colour, holder));
    }
    // These have neither collider nor Shape, so an explosion is only drawn and takes no part in
    // touch or matching.
    for (const char* effect : {"Explosion1", "Explosion2"}) {
        GameObject* o = GameObject::Create(effect, holder);
        o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(effect, 65);
        game.ExplosionTemplates.push_back(o);
    }

    GameObject* canvas = SceneKit::Canvas("Canvas");
    game.ScoreText = SceneKit::Label("ScoreText", canvas, {-300, 850}, "Score: 0");
    game.Pare1 = SceneKit::Label("Pare1", canvas, {300, 850}, "0");
    game.TimerText = SceneKit::Label("TimerText", canvas, {0, 850});
    game.DebugText = SceneKit::Label("DebugText", canvas, {0, -850});
    MiniGameKit::Bound(canvas, {-400, -850}, manager, "backToMeni");

    game.PlayPanel = MiniGameKit::Panel("PlayPanel", canvas, true);
    MiniGameKit::Bound(game.PlayPanel, {0, 0}, manager, "Play");

    game.GameOver = MiniGameKit::Panel("GameOver", canvas);
    // Sends the same Play as the opening panel, so that method has to cope with a board left over
    // from a finished round as well as with the first start.
    MiniGameKit::Bound(game.GameOver, {0, 200}, manager, "Play");
    MiniGameKit::Bound(game.GameOver, {0, 0}, manager, "backToMeni");
    MiniGameKit::Bound(game.GameOver, {0, -200}, manager, "ZoviReklamu");
    // Tells the advert counter which minigame it serves; the colour circle sets circles on the
    // same component instead.
    game.GameOver->AddComponent<brojiReklame>().bubbles = true;

    // Comes after the game-over panel because it is passed in twice. The video message is
    // PrikaziVideo here, unlike in the other minigame scenes, so it has to match the name
    // ShapesManager uses.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, manager, "PrikaziVideo", game.GameOver, game.GameOver);
    game.WatchVideo = offer.watchVideo;
    game.AreYouSure = offer.areYouSure;
    game.ThanksForWatching = offer.thanks;

    MiniGameKit::AddHappiness();
}
