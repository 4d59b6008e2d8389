#pragma once
#include <string>

// One row of the runner's high-score table.
struct HighscoreEntry {
    std::string name;
    int score = 0;

    // Higher scores first: comparing two entries compares the other's score with this one's.
    int CompareTo(const HighscoreEntry& other) const { return other.score < score ? -1 : (other.score > score ? 1 : 0); }
};
