#include "engine/util/Easing.h"

#include "engine/math/Mathf.h"

namespace engine {

float Easing::Apply(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOut: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    }
    return t;
}

} // namespace engine
