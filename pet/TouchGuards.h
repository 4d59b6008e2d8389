#pragma once
#include <initializer_list>

// What keeps the pet from reacting to a touch. Each touch handler lists the guards of its
// reaction; the reaction happens only while none of them holds.
class TouchGuards {
public:
    enum class Guard {
        Foam,              // foam is on the pet during a bath
        ToiletVisit,       // a toilet visit is in progress
        LevelUpStarted,    // a level-up has begun
        LevelUpPanel,      // the level-up panel is shown
        WardrobeMode,      // wardrobe mode is on
        ChildMode,         // the saved answer "ChildMode" is not 0
        Asleep,            // the pet sleeps
        Shop,              // the shop panel is shown
        Pause,             // the pause panel is shown
        ColouringLoading,  // the colouring book's loading screen is shown
        RunnerLoading,     // the runner's loading panel is shown
        MiniGames,         // the mini-games room is shown
        VideoPanel,        // the video-watched panel is shown
        Interstitial,      // the promotion panel is shown
        SleepDrinkPanel,   // the sleep drink's video panel is shown
        AgeQuestion,       // the age question is shown
        DressingRoom,      // the dressing room is shown
        Kitchen,           // the kitchen is shown
        BedRoom,           // the bedroom is shown
        Soaping,           // the pet is in its soaping state
        TutorialStep,      // the tutorial runs and its step is not the stroking step
    };

    static bool Holds(Guard guard);
    static bool AnyHolds(std::initializer_list<Guard> guards);
};
