/*
 * Builds the tic-tac-toe scene around one GameCont component, which receives the side, mode, exit,
 * sound and restart controls by method name. The cells work differently: each button calls the
 * GridSpace on its own object, while GameCont keeps the cells' labels in a list. No turn is played
 * here; the code creates objects, fills in fields and connects clicks. The controller is created
 * before the buttons because they name it as their target.
 */
#include "scenes/minigames/TicTacToeScene.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "host/ads/brojiReklame.h"
#include "minigames/arcade/tictactoe/GameCont.h"
#include "minigames/arcade/tictactoe/GridSpace.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// The board's cells are 300 pixels apart around the screen's centre.
constexpr float kCellStep = 300.f;
// 20 pixels less than the step, which leaves a gap between neighbours; the whole board spans -440
// to 440 both ways.
constexpr Vector2 kCellSize{280, 280};
// Side indicators: white on the side to move, grey otherwise.
const GameCont::PlayerColor kActive{engine::Color(1, 1, 1, 1), engine::Color(0, 0, 0, 1)};
const GameCont::PlayerColor kInactive{engine::Color(0.6f, 0.6f, 0.6f, 1), engine::Color(0.3f, 0.3f, 0.3f, 1)};

// Returns the parts in the order GameCont::Player is filled: image, label, button. The image is
// looked up on the button's own object, so this relies on SceneKit::Button putting one there.
GameCont::Player SideButton(const std::string& name, const std::string& side, GameObject* canvas, Vector2 at,
                            GameObject* controller) {
    engine::Button* b = SceneKit::Button(name, canvas, at, {250, 150});
    // The same string is sent as the argument and shown as the label, so what the player reads and
    // what the controller gets cannot differ.
    b->onClick.AddListener(controller, "SetStartingSide", side);
    return {b->GetComponent<engine::Image>(), SceneKit::Label("Text", &b->gameObject(), {0, 0}, side), b};
}
} // namespace

void BuildTicTacToeScene() {
    GameObject* canvas = SceneKit::Canvas("Canvas");
    GameObject* controller = GameObject::Create("GameController");
    auto& game = controller->AddComponent<GameCont>();
    game.activePlayerColor = kActive;
    game.inactivePlayerColor = kInactive;
    game.mixer = engine::AudioMixer::Default();

    game.Pozadina = MiniGameKit::Clip("Pozadina");
    game.BackSound = MiniGameKit::Clip("BackSound");
    game.Pobedio = MiniGameKit::Clip("Pobedio");
    game.Muzika = MiniGameKit::Sound("Muzika", game.Pozadina);
    game.Muzika->SetLoop(true);
    game.Muzika->SetVolume(0.3f);
    engine::AudioSource* click = MiniGameKit::Sound("ZvukKlik", MiniGameKit::Clip("Klik"));

    // The board, row by row from the top left.
    for (int i = 0; i < 9; ++i) {
        // The column is i % 3 and the row is i / 3, divided as integers before the cast. Cell 0
        // lands at (-300, 300); cell 5 is column 2, row 1, at (300, 0). The row is subtracted from
        // 1 because y grows upwards while the rows are counted from the top.
        const Vector2 at{(static_cast<float>(i % 3) - 1) * kCellStep, (1 - static_cast<float>(i / 3)) * kCellStep};
        engine::Button* cell = SceneKit::Button("GridSpace" + std::to_string(i), canvas, at, kCellSize);
        auto& space = cell->gameObject().AddComponent<GridSpace>();
        space.button = cell;
        space.buttonText = SceneKit::Label("Text", &cell->gameObject(), {0, 0});
        space.zvukKlik = click;
        // Despite its name, this field gets the click's clip; the looping background sound belongs
        // to the Muzika source of GameCont.
        space.Muzika = click->clip();
        // Sent to the cell's own object, so the call needs no cell number.
        cell->onClick.AddListener(&cell->gameObject(), "SetSpace");
        // Pushed in cell order, so entry i is the label of GridSpace i. That order is what ties a
        // list index to a place on the board.
        game.buttonList.push_back(space.buttonText);
    }

    game.playerX = SideButton("ButtonX", GameCont::kX, canvas, {-200, 650}, controller);
    game.playerO = SideButton("ButtonO", GameCont::kO, canvas, {200, 650}, controller);
    game.startInfo = &SceneKit::Label("startInfo", canvas, {0, 500}, "X / O")->gameObject();

    MiniGameKit::Bound(canvas, {-300, -600}, controller, "PlayerOne");
    MiniGameKit::Bound(canvas, {300, -600}, controller, "PlayerTwo");
    game.OnePlayer1 = &SceneKit::Picture("OnePlayer1", canvas, {-300, -500}, {60, 60})->gameObject();
    game.TwoPlayer1 = &SceneKit::Picture("TwoPlayer1", canvas, {300, -500}, {60, 60})->gameObject();
    MiniGameKit::Bound(canvas, {-350, 850}, controller, "GoTOLoading");
    GameObject* sound = SceneKit::Element("isSoundOn", canvas, {350, 850}, {150, 150});
    sound->AddComponent<engine::Image>();
    game.isSoundOn = &sound->AddComponent<engine::Toggle>();
    game.isSoundOn->onValueChanged.AddListener(controller, "ToogleSound");

    game.Winx = SceneKit::Label("Winx", canvas, {-300, -800}, "0");
    game.DrawT = SceneKit::Label("DrawT", canvas, {0, -800}, "0");
    game.Wino = SceneKit::Label("Wino", canvas, {300, -800}, "0");
    game.Pare = SceneKit::Label("Pare", canvas, {0, 850}, "0");

    // The result of a game, with the advert counter of the fifth game over.
    game.gameOverPanel = MiniGameKit::Panel("gameOverPanel", canvas);
    // The text, the coin picture and the restart button are children of the panel, so they are
    // hidden and shown with it.
    game.gameOverText = SceneKit::Label("gameOverText", game.gameOverPanel, {0, 100});
    game.novcic = &SceneKit::Picture("novcic", game.gameOverPanel, {0, 0}, {100, 100})->gameObject();
    MiniGameKit::Bound(game.gameOverPanel, {0, -200}, controller, "RestartAndClose");
    game.gameOverPanel->AddComponent<brojiReklame>().xOx = true;

    MiniGameKit::AddHappiness();
}
