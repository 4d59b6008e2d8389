#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The parachute of the tutorial's island. Its animation ("Padobranac") calls the sounds of
// the jump (the parachute opening, the wind, the landing), each cutting the one before on
// the parachute's source, and at its end brings the pet into the living room.
//
// Log line: "sound Padobranac: no source or clip to play" (a sound left unset).
class Padobranac : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::AudioSource* PadobranacSource = nullptr;
    Clip Vetar;           // the wind
    Clip OtvaraPadobran;  // the parachute opening
    Clip Gotovo;          // landed

    // Each time the island shows, the jump plays from its start.
    void OnEnable() override;
    void snd1();
    void snd2();
    void snd3();
    // The last event: the tutorial's arrival step.
    void KrajZaPadobranca();
    const engine::MethodTable& Methods() const override;

    static constexpr const char* kMachine = "Padobranac";
    static constexpr const char* kJump = "Skok";

private:
    void Play(const Clip& clip);
};
