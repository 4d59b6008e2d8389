#pragma once
#include <initializer_list>

#include "engine/core/ObjectRef.h"
#include "engine/time/Routine.h"

// The steps the arcade games share at a game over: the panels hidden and shown, the
// thanks panel 2.7 s after a double-coins video was asked for (watched or not), and the
// analytics report of a collected reward (on the device only).
class GameOverPattern {
public:
    static constexpr float kThanksDelay = 2.7f;

    static void Show(engine::GameObject* panel, bool shown = true);
    static void Hide(std::initializer_list<engine::GameObject*> panels);
    // Waits 2.7 s of game time, then shows the thanks panel if it is still there.
    static engine::Routine ThanksLater(engine::ObjectRef thanks);
    // "callFlurry_single" with the game's event; nothing off the device.
    static void ReportReward(const char* event);
};
