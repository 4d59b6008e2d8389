/*
 * Picks one of two animations from the image's opacity, in a routine that each enabling starts by
 * name through the method table.
 */
#include "core/presentation/ActivateBackground.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kSacekaj = "Sacekaj";
constexpr const char* kNothingToPlay = ": no image or animator";
}

void ActivateBackground::OnEnable() { StartCoroutine(kSacekaj); }

engine::Routine ActivateBackground::Sacekaj() {
    co_await engine::Seconds(0.2f);
    // Looked up after the wait, so the opacity that counts is the one at that time and not the one
    // at enabling.
    const auto* image = GetComponent<engine::Image>();
    auto* animator = GetComponent<engine::Animator>();
    if (!image || !animator) {
        engine::Log::Warning("background " + gameObject().name() + kNothingToPlay);
        co_return;
    }
    // The comparison is exact: an alpha of 0.99 plays kFood.
    animator->Play(image->color.a == 1.f ? kFoodJump : kFood);
}

const engine::MethodTable& ActivateBackground::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ActivateBackground>(Behaviour::Methods()).AddRoutine(kSacekaj, &ActivateBackground::Sacekaj);
    return table;
}
