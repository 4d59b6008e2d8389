/*
 * Each time the object is enabled, End is scheduled by name, so the method table must keep an
 * entry under that same name.
 */
#include "colouring/SplashAnimation.h"

#include "colouring/MainColoringScript.h"

namespace {
constexpr const char* kEnd = "End";
}

void SplashAnimation::OnEnable() { Invoke(kEnd, kSeconds); }

void SplashAnimation::End() {
    if (MainColoringScript::Instance) MainColoringScript::Instance->DeactivateSplashScreen();
}

const engine::MethodTable& SplashAnimation::Methods() const {
    // Built once, on top of the base class's entries.
    static const engine::MethodTable table =
        engine::MethodTable::Of<SplashAnimation>(Behaviour::Methods()).Add(kEnd, &SplashAnimation::End);
    return table;
}
