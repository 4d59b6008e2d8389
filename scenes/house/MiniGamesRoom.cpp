/*
 * Builds a hidden room with a grid of game buttons, each calling the method of its own name on the
 * panel, where the games' manager component sits. Two ways in are placed under the living room's
 * icon, each with its own MiniGames component, and the close button calls back to the first of
 * them.
 */
#include "scenes/house/MiniGamesRoom.h"

#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "minigames/arcade/hub/GameMiniMAnager.h"
#include "minigames/arcade/hub/MiniGames.h"
#include "scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// The panel's buttons, in the panel's order; each object is named after its method.
constexpr std::array<const char*, 17> kGameButtons{
    "OpenCircle", "TapAndJump", "Game",      "Bowandarrow", "Kolca",  "x_ox",    "MatchThree",    "Game2048", "PticicaMain",
    "PticicaScene", "BrickGamer", "DrawLines", "Donut",     "Loading", "Bojanka", "LoadingBojank", "Runner",
};
constexpr int kColumns = 3;
constexpr Vector2 kButtonSize{300, 200};
// Less the button size of 300 by 200, both steps leave a gap of 40 units.
constexpr float kColumnStep = 340.f;
constexpr float kRowStep = 240.f;
constexpr float kTopRow = 700.f;
} // namespace

MiniGamesRoomObjects BuildMiniGamesRoom(GameObject* livingIcon, GameObject* parent) {
    MiniGamesRoomObjects o{};
    o.room = SceneKit::Room("MiniGamesSoba", parent, {60, 0, 0}, false);
    GameObject* canvas = SceneKit::Canvas("MiniGamesCanvas", 2, o.room);
    o.panel = SceneKit::Element("MiniGamesPanel", canvas, {0, 0}, {1080, 1920});
    o.panel->AddComponent<GameMiniMAnager>();
    for (std::size_t i = 0; i < kGameButtons.size(); ++i) {
        const int row = static_cast<int>(i) / kColumns;
        const int column = static_cast<int>(i) % kColumns;
        // Subtracting 1 centres the three columns at x -340, 0 and 340. The last button, index 16,
        // falls in row 5 and column 1, so it stands at x 0, y 700 - 5 * 240 = -500.
        const Vector2 at{static_cast<float>(column - 1) * kColumnStep, kTopRow - static_cast<float>(row) * kRowStep};
        // One string serves as object name and method name, so a new entry in the list needs a
        // method spelled the same.
        SceneKit::Button(kGameButtons[i], o.panel, at, kButtonSize)->onClick.AddListener(o.panel, kGameButtons[i]);
    }

    // The way in, beside the living room's icon: a tap on its object or its button.
    o.opener = GameObject::Create("MiniGames", livingIcon);
    o.opener->transform().SetLocalPosition({-2.5f, 0.5f, 0});
    o.opener->AddComponent<engine::BoxCollider>().SetSize({1, 1, 0.2f});
    o.opener->AddComponent<MiniGames>();
    GameObject* iconCanvas = SceneKit::Canvas("MiniGameIconicaCanvas", 1, livingIcon);
    o.OpenMiniButton = SceneKit::Button("OpenMiniButton", iconCanvas, {-400, -500}, {180, 180});
    o.OpenMiniButton->gameObject().AddComponent<MiniGames>();
    // The listener targets the button's own object, which is why that object needs a MiniGames
    // too.
    o.OpenMiniButton->onClick.AddListener(&o.OpenMiniButton->gameObject(), "OpenMiniButton");

    o.CloseMiniGames = SceneKit::Button("CloseMiniGames", canvas, {420, 850}, {150, 150});
    // Close goes to the opener's MiniGames, not to the one on OpenMiniButton.
    o.CloseMiniGames->onClick.AddListener(o.opener, "Close");
    return o;
}
