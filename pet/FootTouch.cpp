/*
 * Turns a foot tap into a happiness point, an animation state and an alternating integer on the
 * pet's animator.
 */
#include "pet/FootTouch.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"

void FootTouch::Start() { Brojac = -1; }

void FootTouch::Plays(const char* state) {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(state);
}

void FootTouch::Kick(const char* state) {
    if (Managers::Player && Managers::Player->play) Managers::Player->play->IncPlayValue();
    // From -1 the taps give 0, then 1, and then 2 would pass 1, so it wraps to 0.
    Brojac = Brojac + 1 > 1 ? 0 : Brojac + 1;
    Plays(state);
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->SetInteger(PetVocabulary::kUdarci, Brojac);
}
