/*
 * Turns a tap into one of two reactions, a kick outside the bedroom and a bedroom state inside it.
 * One guard list serves both, so a guard added there silences both.
 */
#include "pet/foottouchl.h"

#include "pet/PetVocabulary.h"
#include "pet/TouchGuards.h"

using G = TouchGuards::Guard;

void foottouchl::OnMouseDown() {
    if (TouchGuards::AnyHolds({G::Foam, G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::ChildMode, G::Asleep,
                               G::Shop, G::Pause, G::ColouringLoading, G::RunnerLoading, G::MiniGames, G::VideoPanel,
                               G::Interstitial, G::AgeQuestion, G::DressingRoom, G::Kitchen, G::Soaping}))
        return;
    if (!TouchGuards::Holds(G::BedRoom))
        Kick(PetVocabulary::kUdaracNogaDesna);
    else
        Plays(PetVocabulary::kSpUdaracNogaD);
}
