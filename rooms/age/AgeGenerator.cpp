/*
 * Steps three neighbouring years with the arrows and turns the middle one into an age, or takes a
 * plain yes or no about child mode. The arrows move all three numbers together, so their spacing
 * is kept. OK, YesPress and NoPress hand the result to AgeAnswer, which sets child mode, hides the
 * question and moves the tutorial on.
 */
#include "rooms/age/AgeGenerator.h"

#include <optional>
#include <string>

#include "base/PrefKeys.h"
#include "core/sound/ClipPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "rooms/age/AgeAnswer.h"

void AgeGenerator::Start() { ShowYears(); }

void AgeGenerator::ShowYears() {
    if (Text1) Text1->text = std::to_string(Number1);
    if (Text2) Text2->text = std::to_string(Number2);
    if (Text3) Text3->text = std::to_string(Number3);
}

void AgeGenerator::PlayBoing() { ClipPlayer::Play(Dugmici, Boing, std::nullopt, gameObject().name()); }

void AgeGenerator::NormalVolume() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kNormalVolume);
}

void AgeGenerator::DownArrow() {
    PlayBoing();
    // The limit is on the last number: 2016 still steps to 2017, and at 2017 the press only makes
    // its sound.
    if (Number3 > kLatestYear - 1) return;
    ++Number1;
    ++Number2;
    ++Number3;
    ShowYears();
}

void AgeGenerator::UpArrow() {
    PlayBoing();
    AgeAnswer::PlayCurtain(gameObject().name());
    // The limit is on the first number: 1900 still steps to 1899, where it stops.
    if (Number1 < kEarliestYear + 1) return;
    --Number1;
    --Number2;
    --Number3;
    ShowYears();
}

void AgeGenerator::OK() {
    AgeAnswer::PlayCurtain(gameObject().name());
    // With SadasnjaGodina 2017 and a middle year of 2005, both fields become 12. A middle year
    // after SadasnjaGodina gives a negative result, which the check below catches.
    Granica = ageKolko = SadasnjaGodina - Number2;
    engine::PlayerPrefs::SetInt(PrefKeys::kAgeKolko, ageKolko);
    // Must follow the save above, since the call itself carries no age.
    agePodesen();
    if (Granica < 0) return;  // the question stays open
    AgeAnswer::SetChildMode(ChildMode, 0);
    AgeAnswer::HideQuestion();
    NormalVolume();
    AgeAnswer::NextTutorialStep();
}

// Unlike NoPress, this leaves the mixer's volume as it is. Neither of the two stores an age.
void AgeGenerator::YesPress() {
    PlayBoing();
    AgeAnswer::PlayCurtain(gameObject().name());
    AgeAnswer::HideQuestion();
    AgeAnswer::SetChildMode(ChildMode, 1);
    AgeAnswer::NextTutorialStep();
}

void AgeGenerator::NoPress() {
    PlayBoing();
    AgeAnswer::PlayCurtain(gameObject().name());
    AgeAnswer::SetChildMode(ChildMode, 0);
    AgeAnswer::HideQuestion();
    AgeAnswer::NextTutorialStep();
    NormalVolume();
}

void AgeGenerator::agePodesen() { HostCall::Call(HostProtocol::kAgePodesen, {HostProtocol::kNoValue}); }

const engine::MethodTable& AgeGenerator::Methods() const {
    using A = AgeGenerator;
    static const engine::MethodTable table = engine::MethodTable::Of<A>(Behaviour::Methods())
                                                 .Add("DownArrow", &A::DownArrow)
                                                 .Add("UpArrow", &A::UpArrow)
                                                 .Add("OK", &A::OK)
                                                 .Add("YesPress", &A::YesPress)
                                                 .Add("NoPress", &A::NoPress)
                                                 .Add("agePodesen", &A::agePodesen);
    return table;
}
