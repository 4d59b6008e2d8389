/*
 * Builds the runner's game-over screen and stores its parts in the state that drives it. It holds
 * a small leaderboard in view, a full one that starts hidden, and buttons that pass presses to the
 * state, the missions popup or the full board. The missions popup must be built beforehand, since
 * it is taken by reference.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/Leaderboard.h"
#include "minigames/action/runner/MissionUI.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/runner/RunnerLeaderboardUi.h"
#include "scenes/minigames/runner/RunnerSceneParts.h"
#include "scenes/minigames/runner/RunnerUiKit.h"

using engine::Button;
using engine::GameObject;
using engine::Vector2;

namespace RunnerSceneParts {

void BuildGameOver(GameOverState& state, MissionUI& missions) {
    GameObject* canvas = SceneKit::Canvas("GameOverCanvas", 10);
    state.canvas = canvas;
    state.missionPopup = &missions;
    // The handlers keep this raw pointer, so the state has to outlive the canvas.
    GameOverState* s = &state;

    state.miniLeaderboard = &RunnerLeaderboardUi::Build("MiniLeaderboard", canvas, 3, true);
    state.miniLeaderboard->displayPlayer = true;
    state.miniLeaderboard->forcePlayerDisplay = false;
    // Build centres its panel, so the small board is moved up by 300 to clear the buttons below.
    state.miniLeaderboard->transform().SetLocalPosition({0, 300, 0});

    state.fullLeaderboard = &RunnerLeaderboardUi::Build("FullLeaderboard", canvas, 10, false);
    Leaderboard* full = state.fullLeaderboard;
    // The button is a child of the board, so it appears and disappears with it.
    RunnerUiKit::LabelledButton("FullLeaderboardCloseButton", &full->gameObject(), {0, -800}, "Close")->onClick.AddListener([full] { full->Close(); });
    full->gameObject().SetActive(false);

    RunnerUiKit::LabelledButton("RunAgainButton", canvas, {0, -400}, "Run again")->onClick.AddListener([s] { s->RunAgain(); });
    RunnerUiKit::LabelledButton("LoadoutButton", canvas, {0, -550}, "Loadout")->onClick.AddListener([s] { s->GoToLoadout(); });
    RunnerUiKit::LabelledButton("OpenLeaderboardButton", canvas, {-300, -700}, "Scores")->onClick.AddListener([s] { s->OpenLeaderboard(); });
    MissionUI* m = &missions;
    RunnerUiKit::LabelledButton("GameOverMissionButton", canvas, {0, -700}, "Missions")->onClick.AddListener([m] { m->Open(); });
    RunnerUiKit::LabelledButton("GameOverStoreButton", canvas, {300, -700}, "Store")->onClick.AddListener([s] { s->GoToStore(); });
    // The whole screen starts hidden, whatever its children's own settings.
    canvas->SetActive(false);
}
} // namespace RunnerSceneParts
