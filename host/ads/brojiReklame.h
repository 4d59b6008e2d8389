#pragma once
#include "engine/core/Behaviour.h"

// The game-over advert counter on a mini-game's game-over panel: each time the panel is
// shown it counts one game over for its game and asks for an interstitial every fourth
// (clock jump, colour circle) or fifth (tic-tac-toe) time. The counts are kept in the
// preferences between games and launches.
//
// Log lines: "brojacZaReklameClocks je <n>", "brojacZaReklameCircles je <n>",
// "brojacZaReklameXOX je <n>" with the stored count.
class brojiReklame : public engine::Behaviour {
public:
    // Which game's counter this panel keeps; the first one set, in this order, wins.
    bool clocks = false;
    bool circles = false;
    bool bubbles = false;  // only reads its count
    bool xOx = false;
    int gameOverBrojac = 0;

    void OnEnable() override;

    void brojacZaReklameClock();
    void brojacZaReklameSatici();
    void brojacZaReklameX_OX();
    void brojacZaReklame();
    void brojacZaReklameBub();

    const engine::MethodTable& Methods() const override;

private:
    void Count(const char* key, int limit, const char* position, const char* log);
};
