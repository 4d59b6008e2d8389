/*
 * Turns a drag that starts on a ball into a trail of arrows in that ball's colour. Update picks
 * the colour on the press and then records the pointer's movement; OnTriggerEnter2D uses both to
 * lay an arrow at each crossing it enters. The flags behind Finished, Clicked and StartBall are
 * shared with the arrows, fills and manager: an arrow sets Finished, which stops further arrows of
 * that colour until it is erased.
 */
#include "minigames/arcade/lines/KockaEnter.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "minigames/arcade/lines/FindAndDestroy.h"

using engine::GameObject;
using engine::Input;

namespace {
// The pointer's depth when it picks a ball.
constexpr float kPickDepth = 10.f;
} // namespace

// Returns a reference, so callers assign through it as well as read it. Anything but blue or red
// means green, here and in the next two methods.
bool& KockaEnter::Finished(LineColour c) {
    switch (c) {
    case LineColour::Blue: return Zavrseno;
    case LineColour::Red: return ZavrsenoC;
    default: return ZavrsenoZ;
    }
}

bool& KockaEnter::Clicked(LineColour c) {
    switch (c) {
    case LineColour::Blue: return LopticaPClicked;
    case LineColour::Red: return LopticaCClicked;
    default: return LopticaZClicked;
    }
}

std::string& KockaEnter::StartBall(LineColour c) {
    switch (c) {
    case LineColour::Blue: return KojaLoptica;
    case LineColour::Red: return KojaLopticaC;
    default: return KojaLopticaZ;
    }
}

std::optional<LineColour> KockaEnter::Drawing() {
    // Red, blue and green, in the order a wipe tests them.
    for (LineColour c : {LineColour::Red, LineColour::Blue, LineColour::Green})
        if (Clicked(c)) return c;
    return std::nullopt;
}

void KockaEnter::ResetDrawingState() {
    for (LineColour c : LineColours::kAll) {
        StartBall(c).clear();
        Finished(c) = false;
        Clicked(c) = false;
    }
    StartDrawing = false;
    CompleteDrawing = false;
}

// Ends the current drag only. Unlike ResetDrawingState it keeps the finished flags and start
// balls, so completed paths of other colours survive.
void KockaEnter::StopDrawing() {
    StartDrawing = false;
    for (LineColour c : LineColours::kAll) Clicked(c) = false;
}

// Works through a message, so an object named as FindAndDestroy::kObject has to be in the scene
// for the arrows to go.
void KockaEnter::Erase(LineColour c) { GameObject::SendMessageTo(FindAndDestroy::kObject, LineColours::Of(c).erase); }

void KockaEnter::Start() { ResetDrawingState(); }

void KockaEnter::Update() {
    if (Input::GetMouseButtonDown(0)) {
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vector3 mouse = Input::mousePosition();
        const engine::Vector3 world = cam->ScreenToWorldPoint({mouse.x, mouse.y, kPickDepth});
        // A zero-length ray is a point query.
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, engine::Physics::kDefaultRaycastLayers);
        LineColour colour{};
        if (!hit || !LineColours::BallColour(hit->gameObject().name(), colour)) return;
        // Sets one colour and clears the others in the same pass, so Drawing never has two to
        // choose from after a press.
        for (LineColour c : LineColours::kAll) Clicked(c) = c == colour;
        StartDrawing = true;
        // Remembered so that DestroyStrelice can tell the far ball from the one the path began at.
        StartBall(colour) = hit->gameObject().name();
    } else if (Input::GetMouseButton(0)) {
        // Kept in members because the trigger callback needs the drag's direction, which it does
        // not receive itself.
        LevoDesno = Input::GetAxis("Mouse X");
        GoreDole = Input::GetAxis("Mouse Y");
    }
}

void KockaEnter::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    if (LineColours::IsBoardEdge(name)) {
        // The colour must be read before StopDrawing clears the clicks, or there would be nothing
        // to erase. Afterwards Drawing is empty, so the check below ends the call without laying
        // an arrow.
        if (auto c = Drawing()) Erase(*c);
        StopDrawing();
    }
    const auto colour = Drawing();
    if (!StartDrawing || !colour || Finished(*colour)) return;
    const engine::Vector3 at = other.transform().position();
    if (name == kAcross) {
        // Only the sign of the movement counts: 0.2 turns the arrow to 180 degrees, while -0.2 or
        // no movement leaves it at 0.
        LayArrow(*colour, {at.x - kAcrossShift, at.y, at.z}, LevoDesno > 0 ? 180.f : 0.f);
    } else if (name == kAlong) {
        Rotacija = GoreDole > 0 ? -90.f : 90.f;
        NaGore = at.y - kAlongShift;
        LayArrow(*colour, {at.x, NaGore, at.z}, Rotacija);
    }
}

void KockaEnter::LayArrow(LineColour c, engine::Vector3 at, float angle) {
    GameObject* arrowTemplate = c == LineColour::Blue ? StrelicaPlava : c == LineColour::Red ? StrelicaCrvena : StrelicaZelena;
    GameObject* parent = GameObject::FindAny(kArrowParent);
    // Without a template or a parent no arrow is laid and no sound plays, but the drag goes on.
    if (!arrowTemplate || !parent) return;
    GameObject* arrow = GameObject::Instantiate(*arrowTemplate, parent);
    arrow->transform().SetPosition(at);
    arrow->transform().SetEulerAngles({0, 0, angle});
    arrow->SetActive(true);
    if (Strelica) Strelica->Play();
}
