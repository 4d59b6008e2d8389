#pragma once
#include <string>

// What every answer to the age question does to the house: child mode on or off in the
// room controller and under "ChildMode", the question panel hidden, and, while the tutorial
// runs, the pet's first pose and the tutorial's next step.
class AgeAnswer {
public:
    static constexpr const char* kPetStarts = "Pocetno";

    // `own` is the answering panel's own copy of the flag.
    static void SetChildMode(int& own, int childMode);
    static void HideQuestion();
    static void NextTutorialStep();
    // The room controller's sound source plays its curtain clip.
    static void PlayCurtain(const std::string& owner);

private:
    AgeAnswer() = delete;
};
