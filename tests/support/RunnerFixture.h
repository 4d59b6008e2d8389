#pragma once
#include <string>

#include "support/HouseFixture.h"

class CharacterInputController;
class GameManager1;
class GameOverState;
class GameState1;
class LoadoutState;
class TrackManager;

namespace engine {
class Button;
}

namespace testkit {

// The runner's scene loadable at once, with a fresh writable folder (for save.bin), a
// fresh profile and the game's own packages.
class RunnerTest : public HouseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds scene 18 and runs frames until its packages have loaded (the run button is
    // on); false when it never comes on.
    bool OpenRunner();
    // The game's own data, with the theme "Day" replaced by `dayThemeData` (the data of
    // its package asset).
    void UseTheme(const std::string& dayThemeData);
    // Presses the run button and runs the countdown out.
    void StartRun();
    // Opens the runner and starts a run that no obstacle stops; false when it did not start.
    bool StartEndlessRun();
    // Runs frames until the predicate holds or `seconds` of game time pass.
    template <class F>
    bool RunUntil(F done, double seconds = 60) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    GameManager1& host();
    LoadoutState& loadout();
    GameState1& game();
    GameOverState& gameOver();
    TrackManager& track();
    CharacterInputController& runner();
    engine::Button& button(const std::string& name);
    // Clicks a shown button by name; false when it cannot be pressed.
    bool Press(const std::string& name);

    const std::string& writable() const { return writable_; }

private:
    std::string writable_;
    std::string readOnly_;
};

} // namespace testkit
