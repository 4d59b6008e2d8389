/*
 * Drives one ball's press, drag and release: a press brings up the shared drag head with its
 * collider on, dragging moves the head and the particle along with the pointer, and a release
 * turns the collider off and settles the drag. What the drag achieved is read from the static
 * flags of KockaEnter, which every ball shares. Start must have looked up the scene objects before
 * the mouse handlers can move them, and Update refreshes the arrow count that the release relies
 * on.
 */
#include "minigames/arcade/lines/KockaSkripta.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/lines/KockaEnter.h"

using engine::GameObject;

namespace {
// The drag head follows the finger at this depth.
constexpr float kDragDepth = 5.f;
// A level is won only with more arrows than this on the board.
constexpr int kMinArrows = 5;
} // namespace

void KockaSkripta::Start() {
    Kocka = GameObject::FindAny(KockaEnter::kObject);
    PartikalDrag = GameObject::FindAny(kParticle);
    ParikalOpet = PartikalDrag && !PartikalDrag->children().empty() ? PartikalDrag->children().front().get() : nullptr;
}

void KockaSkripta::Update() {
    const GameObject* arrows = GameObject::FindAny(KockaEnter::kArrowParent);
    DalJeKraj = arrows ? static_cast<float>(arrows->children().size()) : 0.f;
    // The comparison is strict: 5 arrows leave Kraj false, 6 set it.
    Kraj = DalJeKraj > kMinArrows;
}

void KockaSkripta::SetHeadCollider(bool on) const {
    if (!Kocka) return;
    if (auto* c = Kocka->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

void KockaSkripta::OnMouseDown() {
    if (Kocka) {
        Kocka->SetActive(true);
        SetHeadCollider(true);
        Kocka->transform().SetPosition(transform().position());
    }
    if (ParikalOpet) ParikalOpet->SetActive(true);
}

void KockaSkripta::OnMouseDrag() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The pointer has only screen coordinates, so kDragDepth supplies the z needed to turn it into
    // a world point.
    const engine::Vector3 at = cam->ScreenToWorldPoint({mouse.x, mouse.y, kDragDepth});
    if (Kocka) Kocka->transform().SetPosition(at);
    if (PartikalDrag) PartikalDrag->transform().SetPosition(at);
}

void KockaSkripta::OnMouseUp() {
    SetHeadCollider(false);
    if (ParikalOpet) ParikalOpet->SetActive(false);
    // A drag that finished a path erases nothing. Otherwise each unfinished colour is wiped, while
    // finished ones stay. The flag must be read here before it is cleared for the next drag.
    if (!KockaEnter::CompleteDrawing)
        for (LineColour c : LineColours::kAll)
            if (!KockaEnter::Finished(c)) KockaEnter::Erase(c);
    KockaEnter::CompleteDrawing = false;
    KockaEnter::StartDrawing = false;
    bool all = true;
    for (LineColour c : LineColours::kAll) all = all && KockaEnter::Finished(c);
    if (all && Kraj) GameObject::SendMessageTo(DrawLinesManager::kObject, DrawLinesManager::kCompletedOpen);
}
