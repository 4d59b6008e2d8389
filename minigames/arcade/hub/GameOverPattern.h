#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/time/Routine.h"

// The steps the arcade games share at a game over: the panels hidden and shown, the
// thanks panel 2.7 s after a double-coins video was asked for (watched or not), and the
// analytics report of a collected reward (on the device only).
class GameOverPattern {
public:
    static constexpr float kThanksDelay = 2.7f;

    // The texts of the game-over panels, by their localisation keys.
    static constexpr const char* kScoreText = "SCORE";
    static constexpr const char* kBestScoreText = "BEST SCORE";
    static constexpr const char* kCoinsText = "COINS";

    static void Show(engine::GameObject* panel, bool shown = true);
    static bool Shown(const engine::GameObject* panel);
    static void Hide(std::initializer_list<engine::GameObject*> panels);
    // Waits 2.7 s of game time, then shows the thanks panel if it is still there.
    static engine::Routine ThanksLater(engine::ObjectRef thanks);
    // A panel's line: the localised text of `key`, a colon and the value ("SCORE:12").
    static std::string Label(const char* key, const std::string& value);
    static std::string Label(const char* key, int value) { return Label(key, std::to_string(value)); }
    // "callFlurry_single" with the game's event; nothing off the device.
    static void ReportReward(const char* event);
};
