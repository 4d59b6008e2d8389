/*
 * Lets an animation event, through the method table's string name, reset an animator parameter;
 * without an animator it does nothing.
 */
#include "pet/Novcici.h"

#include "engine/anim/Animator.h"

void Novcici::AnimatorNaNulu() {
    if (_anim) _anim->SetInteger(kMoze, 0);
}

const engine::MethodTable& Novcici::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Novcici>(Behaviour::Methods()).Add("AnimatorNaNulu", &Novcici::AnimatorNaNulu);
    return table;
}
