/*
 * Turns a tap into a kick or a bedroom state, each with its own guard list; the room is read once,
 * so at most one of them runs.
 */
#include "pet/touchFoot.h"

#include "pet/PetVocabulary.h"
#include "pet/TouchGuards.h"

using G = TouchGuards::Guard;

void touchFoot::OnMouseDown() {
    const bool bedroom = TouchGuards::Holds(G::BedRoom);
    if (!bedroom && !TouchGuards::AnyHolds({G::Foam, G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::ChildMode,
                                            G::Asleep, G::Shop, G::Pause, G::ColouringLoading, G::RunnerLoading,
                                            G::MiniGames, G::VideoPanel, G::Interstitial, G::AgeQuestion,
                                            G::DressingRoom, G::Kitchen, G::Soaping}))
        Kick(PetVocabulary::kUdaracNogaLeva);
    // DressingRoom, Kitchen and Soaping are not in this list either. A guard meant for both
    // reactions has to be added to both lists.
    if (bedroom && !TouchGuards::AnyHolds({G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::Asleep, G::Shop,
                                           G::Pause, G::ColouringLoading, G::RunnerLoading, G::MiniGames,
                                           G::Interstitial}))
        Plays(PetVocabulary::kSpUdaracNogaL);
}
