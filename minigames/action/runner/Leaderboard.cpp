/*
 * Fills existing rows from the profile's high scores and moves the player's own row among them,
 * creating none. With displayPlayer set, Populate ranks that row by the score text already in it,
 * then hands the high scores in order to the other rows. The score text must therefore be written
 * before Open or Populate is called.
 */
#include "minigames/action/runner/Leaderboard.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/HighscoreUI.h"
#include "minigames/action/runner/PlayerData.h"

using engine::GameObject;

const engine::MethodTable& Leaderboard::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Leaderboard>(Behaviour::Methods())
                                                 .Add("Open", &Leaderboard::Open)
                                                 .Add("Close", &Leaderboard::Close);
    return table;
}

void Leaderboard::Open() {
    gameObject().SetActive(true);
    Populate();
}

void Leaderboard::Close() { gameObject().SetActive(false); }

void Leaderboard::Populate() {
    if (!entriesRoot || !playerEntry) return;
    const PlayerData& profile = *PlayerData::instance();
    const auto& rows = entriesRoot->children();
    // Sent to the end first, so a position left by an earlier call does not affect the new one.
    playerEntry->transform().SetAsLastSibling();
    for (int i = 0; i < entriesCount && i < static_cast<int>(rows.size()); ++i) rows[static_cast<std::size_t>(i)]->SetActive(true);

    int place = -1;
    if (displayPlayer) {
        // Missing or non-numeric text counts as a score of 0.
        place = profile.GetScorePlace(playerEntry->score ? std::atoi(playerEntry->score->text.c_str()) : 0);
        if (place < entriesCount) {
            playerEntry->gameObject().SetActive(true);
            // The place counts from zero: 2 makes this the third row, numbered 3 at the end.
            playerEntry->transform().SetSiblingIndex(place);
        } else {
            place = -1;
        }
    }
    if (!forcePlayerDisplay || static_cast<int>(profile.highscores.size()) < entriesCount)
        if (!rows.empty()) rows.back()->SetActive(false);

    std::size_t next = 0;
    for (int i = 0; i < entriesCount && i < static_cast<int>(rows.size()); ++i) {
        GameObject* row = rows[static_cast<std::size_t>(i)].get();
        auto* hs = row->GetComponent<HighscoreUI>();
        // The player's row uses up no high score. With it at index 2, row 3 shows entry 2 and is
        // numbered 4.
        if (!hs || hs == playerEntry) continue;
        if (next < profile.highscores.size()) {
            row->SetActive(true);
            const HighscoreEntry& e = profile.highscores[next++];
            if (hs->playerName) hs->playerName->text = e.name;
            if (hs->number) hs->number->text = std::to_string(i + 1);
            if (hs->score) hs->score->text = std::to_string(e.score);
        } else {
            row->SetActive(false);
        }
    }
    // Comes last because the steps above may have hidden the row.
    if (forcePlayerDisplay) playerEntry->gameObject().SetActive(true);
    if (playerEntry->number) playerEntry->number->text = std::to_string(place + 1);
}
