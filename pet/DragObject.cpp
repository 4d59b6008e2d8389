/*
 * Moves a curtain sideways with the pointer, and opens or closes it through its animator with a
 * sound. A press switches the animator off and records the grab, each drag places the curtain from
 * that record, and the release switches the animator on again. Opening and closing share one flag,
 * which keeps a repeated call from playing the same animation and curtain sound twice.
 */
#include "pet/DragObject.h"

#include <algorithm>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "pet/BathNames.h"
#include "pet/BathroomSpace.h"
#include "pet/PetView.h"
#include "rooms/RoomManager.h"

using engine::Vector3;

void DragObject::Awake() { anim = GetComponent<engine::Animator>(); }

void DragObject::OnMouseDown() {
    if (PetView::ToiletVisit()) return;
    // A running animator could write the position too and undo the drag, so it stays off until
    // OnMouseUp.
    if (anim) anim->SetEnabled(false);
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The z of a screen point is the depth from the camera. Reusing it for the pointer here and in
    // OnMouseDrag keeps the pointer on the curtain's depth.
    screenPoint = cam->WorldToScreenPoint(transform().position());
    const Vector3 mouse = engine::Input::mousePosition();
    // The gap between the curtain and the pointer at the grab; without it the curtain would jump
    // to the pointer on the first drag.
    offset = BathroomSpace::ToRoom(transform().position()) -
             BathroomSpace::ToRoom(cam->ScreenToWorldPoint({mouse.x, mouse.y, screenPoint.z}));
}

void DragObject::OnMouseDrag() {
    if (PetView::ToiletVisit()) return;
    if (_audioSrc) _audioSrc->SetClip(Anim_1);
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 mouse = engine::Input::mousePosition();
    const Vector3 pointer = BathroomSpace::ToRoom(cam->ScreenToWorldPoint({mouse.x, mouse.y, screenPoint.z}));
    Vector3 p = BathroomSpace::ToRoom(transform().position());
    // Only x changes. With the default limits, a pointer at -2.5 and an offset of 0.1 give -2.4,
    // which is held at -2.64.
    p.x = std::clamp(pointer.x + offset.x, minPosition, maxPosition);
    transform().SetPosition(BathroomSpace::ToWorld(p));
}

void DragObject::OnMouseUp() {
    // No toilet visit test here: a visit that began during the drag would otherwise leave the
    // animator off.
    if (anim) anim->SetEnabled(true);
}

void DragObject::CurtainSound() {
    if (Managers::Room && Managers::Room->GlobalAudioSource && Managers::Room->ShowerCurtainClose)
        Managers::Room->GlobalAudioSource->PlayOneShot(Managers::Room->ShowerCurtainClose);
}

void DragObject::OpenCurtain() {
    if (!_isCurtainOpen) {
        CurtainSound();
        if (anim) anim->Play(BathNames::kCurtainOpens);
    }
    // Outside the flag test, so this clip plays even when the curtain is already open.
    PlayAnim_1();
    _isCurtainOpen = true;
}

void DragObject::CloseCurtain() {
    if (_isCurtainOpen) {
        CurtainSound();
        if (anim) anim->Play(BathNames::kCurtainCloses);
    }
    _isCurtainOpen = false;
}

void DragObject::PlayAnim_1() {
    if (_audioSrc && Anim_1) _audioSrc->PlayOneShot(Anim_1, 1.f);
}

void DragObject::PlayAnim_2() {
    if (_audioSrc && Anim_2) _audioSrc->PlayOneShot(Anim_2, kAnim2Volume);
}

const engine::MethodTable& DragObject::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DragObject>(Behaviour::Methods())
                                                 .Add("OpenCurtain", &DragObject::OpenCurtain)
                                                 .Add("CloseCurtain", &DragObject::CloseCurtain)
                                                 .Add("PlayAnim_1", &DragObject::PlayAnim_1)
                                                 .Add("PlayAnim_2", &DragObject::PlayAnim_2);
    return table;
}
