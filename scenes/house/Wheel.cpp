#include "scenes/house/Wheel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "field/Rulet.h"
#include "field/triggerArrow.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// The wheel in its own units: segments 30 degrees apart on a circle of radius 3, each a
// sphere just wide enough to meet its neighbours, so the spot under the pointer always lies
// in one (or, on a border, two: the one entered last counts).
constexpr float kRadius = 3.f;
constexpr float kSegmentRadius = 0.8f;
constexpr float kSpot = 0.05f;
constexpr float kPointerAbove = 1.2f, kPointerRadius = 0.5f;
// Far from the rooms' sets, so the wheel's colliders meet nothing of theirs.
const engine::Vector3 kApart{500, 500, 500};

engine::SphereCollider& Sphere(GameObject* o, float radius, bool trigger) {
    auto& s = o->AddComponent<engine::SphereCollider>();
    s.SetRadius(radius);
    s.SetIsTrigger(trigger);
    return s;
}

engine::Button* Bound(const char* name, GameObject* panel, engine::Vector2 at, GameObject* wheel, const char* method) {
    engine::Button* b = SceneKit::Button(name, panel, at);
    b->onClick.AddListener(wheel, method);
    return b;
}
} // namespace

Rulet& BuildWheel(GameObject* panel) {
    GameObject* set = GameObject::Create("Tocak", panel);
    set->transform().SetLocalPosition(kApart);
    GameObject* wheel = GameObject::Create("Rulet", set);
    wheel->transform().SetLocalPosition({0, kRadius, 0});
    Sphere(wheel, kSpot, true);
    auto& rulet = wheel->AddComponent<Rulet>();
    rulet.Zvuk = &wheel->AddComponent<engine::AudioSource>();
    rulet.Zvuk->SetPlayOnAwake(false);
    // The recorded clips are not part of the repository: short silent clips of their names.
    rulet.SpinZ = engine::AudioClip::Silent("SpinZ", 0.5f);
    rulet.Bravo = engine::AudioClip::Silent("Bravo", 0.5f);

    GameObject* circle = GameObject::Create("RuletKolo", set);
    rulet.Circle = circle;
    for (std::size_t i = 0; i < Rulet::kSegments; ++i) {
        const Rulet::Segment& s = Rulet::Segments()[i];
        const double angle = std::numbers::pi / 2 - static_cast<double>(i) * std::numbers::pi / 6;
        GameObject* segment = GameObject::Create(s.name, circle);
        segment->transform().SetLocalPosition(
            {static_cast<float>(kRadius * std::cos(angle)), static_cast<float>(kRadius * std::sin(angle)), 0});
        Sphere(segment, kSegmentRadius, false);
        GameObject* prize = SceneKit::Element(std::string("Nagrada") + s.name, panel, {0, -300}, {400, 200});
        prize->SetActive(false);
        rulet.Nagrade.push_back(prize);
    }

    GameObject* pointer = GameObject::Create("Strelica", set);
    pointer->transform().SetLocalPosition({0, kRadius + kPointerAbove, 0});
    Sphere(pointer, kPointerRadius, true);
    auto& arrow = pointer->AddComponent<triggerArrow>();
    arrow.strelicaAnimator = &pointer->AddComponent<engine::Animator>();
    arrow.strelicaAnimator->SetController("WheelPointer");

    GameObject* lights = GameObject::Create("Svetla", panel);
    rulet.Svetla = &lights->AddComponent<engine::Animator>();
    rulet.Svetla->SetController("WheelBlink");
    GameObject* rings = GameObject::Create("Kruzici", panel);
    rulet.kruzici = &rings->AddComponent<engine::Animator>();
    rulet.kruzici->SetController("WheelLights");

    rulet.SpinButton = Bound("SpinButton", panel, {0, -600}, wheel, "Spin");
    GameObject* claim = &Bound("Uzmi", panel, {0, -450}, wheel, "Dugme")->gameObject();
    claim->SetActive(false);
    rulet._Button1 = claim;
    Bound("ZatvoriRulet", panel, {400, 800}, wheel, "CloseRulet");
    return rulet;
}
