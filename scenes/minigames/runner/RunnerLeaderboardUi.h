#pragma once
#include <string>

namespace engine {
class GameObject;
}
class Leaderboard;

// A leaderboard panel: `rows` rows named <name>Row0.. and the player's row <name>PlayerRow
// under <name>Entries; with a name field, the player's row carries <name>NameField.
namespace RunnerLeaderboardUi {
Leaderboard& Build(const std::string& name, engine::GameObject* parent, int rows, bool nameField);
}
