/*
 * Makes the tutorial's objects on the given canvas and returns pointers to them. Each one is left
 * inactive, so nothing of the tutorial shows until a caller activates the object it wants.
 */
#include "scenes/house/TutorialHints.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr const char* kFlashMachine = "BeloTutorijal";

GameObject* Hint(const char* name, GameObject* canvas, engine::Vector2 at) {
    GameObject* o = SceneKit::Element(name, canvas, at, {140, 140});
    o->SetActive(false);
    return o;
}
} // namespace

TutorialHintsObjects BuildTutorialHints(GameObject* canvas) {
    // Value-initialised, so a field that is not assigned below is null rather than indeterminate.
    TutorialHintsObjects t{};
    t.SkipButton = &SceneKit::Button("SkipButton", canvas, {400, 820}, {200, 100})->gameObject();
    t.SkipButton->SetActive(false);
    t.PrstWc = Hint("PrstWc", canvas, {130, -650});
    t.PrstEat = Hint("PrstEat", canvas, {-130, -650});
    t.PrstPlay = Hint("PrstPlay", canvas, {-390, -650});
    t.PrstMaziSe = Hint("PrstMaziSe", canvas, {0, -100});
    t.PlusPrst = Hint("PlusPrst", canvas, {400, -400});
    t.TutorijalMuzika = GameObject::Create("TutorijalMuzika", canvas);
    t.TutorijalMuzika->SetActive(false);
    t.Belotry = SceneKit::Element("Belotry", canvas, {0, 0}, {1080, 1920});
    // This pointer is to the component on Belotry, not to the object: activation goes through
    // Belotry, the states through BeloTutorijal.
    t.BeloTutorijal = &t.Belotry->AddComponent<engine::Animator>(engine::AnimatorController::Load(kFlashMachine));
    t.Belotry->SetActive(false);
    return t;
}
