/*
 * Builds a leaderboard panel from equal rows, with the player's own row as the last one, and hands
 * the labels to the components that fill them. Row positions and the height of the root both come
 * from the row height and count.
 */
#include "scenes/minigames/runner/RunnerLeaderboardUi.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/HighscoreUI.h"
#include "minigames/action/runner/Leaderboard.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr float kRowHeight = 110;

HighscoreUI& Row(const std::string& name, GameObject* parent, float y) {
    GameObject* row = SceneKit::Element(name, parent, {0, y}, {900, kRowHeight});
    auto& hs = row->AddComponent<HighscoreUI>();
    hs.number = SceneKit::Label("Number", row, {-380, 0});
    hs.playerName = SceneKit::Label("Name", row, {-60, 0});
    hs.score = SceneKit::Label("Score", row, {330, 0});
    return hs;
}
} // namespace

namespace RunnerLeaderboardUi {

Leaderboard& Build(const std::string& name, GameObject* parent, int rows, bool nameField) {
    GameObject* panel = SceneKit::Element(name, parent, {0, 0}, {1000, 1500});
    auto& board = panel->AddComponent<Leaderboard>();
    board.entriesCount = rows;
    // One extra row is counted for the player: 3 rows give 4 * 110 = 440.
    board.entriesRoot = SceneKit::Element(name + "Entries", panel, {0, 0}, {900, kRowHeight * static_cast<float>(rows + 1)});
    // Rows run downwards in rank order: for 3 rows y is 0, -110 and -220, and the player's row
    // follows at -330.
    for (int i = 0; i < rows; ++i) Row(name + "Row" + std::to_string(i), board.entriesRoot, -kRowHeight * static_cast<float>(i));
    HighscoreUI& me = Row(name + "PlayerRow", board.entriesRoot, -kRowHeight * static_cast<float>(rows));
    if (nameField) {
        // The field is placed at the Name label's own x of -60, so it covers the player's name.
        // Without a name field, inputName is not set here.
        GameObject* field = SceneKit::Element(name + "NameField", &me.gameObject(), {-60, 0}, {400, kRowHeight});
        me.inputName = &field->AddComponent<engine::InputField>();
        me.inputName->characterLimit = 16;
    }
    board.playerEntry = &me;
    return board;
}

} // namespace RunnerLeaderboardUi
