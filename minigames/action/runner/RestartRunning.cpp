/*
 * Sets the track moving again when a marked animation state ends: the listener that Attach adds
 * looks the state up by name and passes on just those that carry the hook.
 */
#include "minigames/action/runner/RestartRunning.h"

#include "engine/anim/Animator.h"
#include "minigames/action/runner/TrackManager.h"

void RestartRunning::Attach(engine::Animator& animator) {
    engine::Animator* a = &animator;
    animator.OnStateExit([a](const std::string& state) {
        const auto& controller = a->runtimeAnimatorController();
        if (!controller) return;
        const int index = controller->FindState(state);
        if (index >= 0 && controller->states()[static_cast<std::size_t>(index)].Carries(kName)) OnStateExit(*a);
    });
}

void RestartRunning::OnStateExit(engine::Animator& animator) {
    // A dead character must not set the track going, whichever marked state is left.
    if (animator.GetBool(s_DeadHash)) return;
    if (TrackManager* track = TrackManager::instance()) track->StartMove(true);
}
