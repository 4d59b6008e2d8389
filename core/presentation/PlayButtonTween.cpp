/*
 * Starts one endless ping-pong tween, so no per-frame code is needed here.
 */
#include "core/presentation/PlayButtonTween.h"

#include "engine/util/Tween.h"

void PlayButtonTween::Start() {
    engine::Tween::ScaleTo(gameObject(), {kScale, kScale, 0.f}, kHalfSwing, engine::Ease::Linear).SetLoopPingPong();
}
