#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Text;
}

// The age question of the first run: three consecutive years stepped by arrows (the middle
// one is the answer), OK to give it, and a yes/no question that turns child mode on or
// off. An answer hides the question and, while the tutorial runs, starts its next step.
class AgeGenerator : public engine::Behaviour {
public:
    static constexpr int kLatestYear = 2017;  // the last year the down arrow reaches
    static constexpr int kEarliestYear = 1899;
    static constexpr float kNormalVolume = -3.9f;

    engine::AudioMixer* mixer = nullptr;
    int Number1 = 0, Number2 = 0, Number3 = 0;
    engine::Text *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    int SadasnjaGodina = 0;
    int Granica = 0;
    int ChildMode = 0;
    engine::AudioSource* Dugmici = nullptr;
    std::shared_ptr<engine::AudioClip> Boing;
    int ageKolko = 0;
    engine::GameObject* ChildModeObject = nullptr;  // not used
    engine::GameObject* AgeGenerator1 = nullptr;    // not used

    void Start() override;
    void DownArrow();
    void UpArrow();
    void OK();
    void YesPress();
    void NoPress();
    // Tells the host the age is set (its value is in "ageKolko").
    void agePodesen();
    const engine::MethodTable& Methods() const override;

private:
    void ShowYears();
    void PlayBoing();
    void NormalVolume();
};
