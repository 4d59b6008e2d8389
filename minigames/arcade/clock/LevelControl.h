#pragma once
#include <string>

#include "engine/core/Behaviour.h"

class ClockControl;
class GameManagerData;
class Pont;
class SpawmPoint;
class UiControl;

// The clock jump's play, on the parent of the clocks (its children, in order). Level play
// lays out the clocks of a level file and runs the level's clock: every clock must be
// reached before the time is up. Survival play uses the survival grid, keeps no time and
// ends only when the point leaves the screen; its best score is kept.
//
// The time left is counted in whole tenths of a second, so no tenth is lost.
class LevelControl : public engine::Behaviour {
public:
    static constexpr const char* kHighScoreKey = "HighScore";
    static constexpr float kTimerStep = 0.1f;

    int Level = 1;
    engine::GameObject* clock = nullptr;
    Pont* point = nullptr;
    GameManagerData* gameData = nullptr;
    UiControl* uiControl = nullptr;
    bool suvival = false;
    // Clocks still to reach, counting the current one, and the level's clock count.
    int CountClock = 0;
    int CountClockConst = 0;
    // Tenths of a second left.
    int timeGame = 0;
    ClockControl* currenClock = nullptr;
    SpawmPoint* spawmPoint = nullptr;
    engine::Transform* _transform = nullptr;
    std::string highScoreKey = kHighScoreKey;
    int score = 0;
    int star = 0;
    // The stars the next continue costs.
    int restartStar = 5;

    void Awake() override;

    // Level play at gameData's current level. A level without a good file does not start:
    // the home screen comes back.
    void LoadScene();
    // The same level again, after a star continue, the score kept.
    void RestartScene();
    void SuvivalGame();
    // The tap.
    void InputControl();
    void LoadGameOver();
    void CheckWinGame();
    void LoadWinGame();
    void SetHighScore();
    void AddScore(int addScore);
    void Reset();
    engine::Routine UpdateTime();
    // Lays out the current level's clocks; false when its file is missing or malformed.
    bool GetData();
    void InstantiteObject(int countObject);
    void HideChildrenFrom(int index);
    // The time text for some tenths: 10, 9.9 ... 0.1.
    static std::string TimeText(int tenths);
    // The stars of a win with that many tenths left: 3 from 6 s, 1 below 4 s.
    static int StarsFor(int tenths);

    const engine::MethodTable& Methods() const override;

private:
    ClockControl* ClockAt(int index) const;
    // The current level's time, in tenths.
    int TimeLimit() const;
    void StartTimer();
};
