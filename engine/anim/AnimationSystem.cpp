#include "engine/anim/AnimationSystem.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// By creation order, which is the order of the step.
std::map<std::uint64_t, Animator*>& animators() {
    static std::map<std::uint64_t, Animator*> all;
    return all;
}
} // namespace

void AnimationSystem::Register(Animator& animator) { animators()[animator.creationOrder()] = &animator; }

void AnimationSystem::Unregister(Animator& animator) {
    auto& all = animators();
    const auto it = all.find(animator.creationOrder());
    if (it != all.end() && it->second == &animator) all.erase(it);
}

std::size_t AnimationSystem::count() { return animators().size(); }

void AnimationSystem::Step() {
    auto& all = animators();
    // Events may create or destroy animators; those made during the step wait for the next.
    const std::vector<std::pair<std::uint64_t, Animator*>> snapshot(all.begin(), all.end());
    const float dt = Time::deltaTime();
    for (const auto& [order, animator] : snapshot) {
        const auto it = all.find(order);
        if (it == all.end() || it->second != animator) continue;
        if (animator->isActiveAndEnabled()) animator->Step(dt);
    }
}

void AnimationSystem::Reset() {
    animators().clear();
    AnimatorController::ClearCache();
}

} // namespace engine
