#pragma once

class GameState1;

// Rules a run may be played by; the plain one changes nothing and lets the run end as
// usual.
class Modifier {
public:
    virtual ~Modifier() = default;
    virtual void OnRunStart(GameState1& state);
    virtual void OnRunTick(GameState1& state);
    // False when the run ends its own way instead of the game-over popup.
    virtual bool OnRunEnd(GameState1& state);
};
