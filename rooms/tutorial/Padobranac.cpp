/*
 * Starts the jump whenever the object is enabled and lets the animation drive the rest. Its events
 * reach the three sound methods and the closing method by name, through the method table. The
 * closing method then hands control to the room manager.
 */
#include "rooms/tutorial/Padobranac.h"

#include <optional>

#include "core/Managers.h"
#include "core/sound/ClipPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "rooms/RoomManager.h"

void Padobranac::OnEnable() {
    if (auto* jump = gameObject().GetComponent<engine::Animator>()) jump->Play(kJump);
}

void Padobranac::Play(const Clip& clip) { ClipPlayer::Play(PadobranacSource, clip, std::nullopt, gameObject().name()); }

void Padobranac::snd1() { Play(OtvaraPadobran); }
void Padobranac::snd2() { Play(Vetar); }
void Padobranac::snd3() { Play(Gotovo); }

void Padobranac::KrajZaPadobranca() {
    if (RoomManager* room = Managers::Room) room->Korak2();
}

const engine::MethodTable& Padobranac::Methods() const {
    using P = Padobranac;
    // These strings are what callers look up, so renaming one here means renaming it in the
    // animation's events as well.
    static const engine::MethodTable table = engine::MethodTable::Of<P>(Behaviour::Methods())
                                                 .Add("snd1", &P::snd1)
                                                 .Add("snd2", &P::snd2)
                                                 .Add("snd3", &P::snd3)
                                                 .Add("KrajZaPadobranca", &P::KrajZaPadobranca);
    return table;
}
