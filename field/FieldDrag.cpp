/*
 * Moves an object with the pointer and sends it home on release. A press accepted by Grab stores
 * the object's screen depth and its offset from the pointer, and the drag turns both back into a
 * world position. The release then rebuilds the sack bench between the hooks Releasing and
 * Released.
 */
#include "field/FieldDrag.h"

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "field/FieldRooms.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"

namespace {
engine::Vector3 PointerAt(const engine::Camera& cam, float depth) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return cam.ScreenToWorldPoint({mouse.x, mouse.y, depth});
}
} // namespace

void FieldDrag::OnEnable() { pocetnaPozicija = transform().position(); }

void FieldDrag::OnMouseDown() {
    if (FieldRooms::QuitPanelShown() || !Grab()) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    _screenPoint = cam->WorldToScreenPoint(transform().position());
    // Without this offset the object's origin would jump to the pointer at the first drag event.
    _offset = transform().position() - PointerAt(*cam, _screenPoint.z);
    if (TimerDzak* timer = Managers::DzakTimer) timer->SakrijPanele();
    dragging_ = true;
}

void FieldDrag::OnMouseDrag() {
    if (FieldRooms::QuitPanelShown() || !dragging_) return;
    if (const engine::Camera* cam = engine::Camera::main())
        transform().SetPosition(PointerAt(*cam, _screenPoint.z) + _offset);
}

void FieldDrag::OnMouseUp() {
    if (FieldRooms::QuitPanelShown()) return;
    dragging_ = false;
    Releasing();
    transform().SetPosition(pocetnaPozicija);
    if (InventoryManagerDzak* sacks = IfStarted(Managers::InventoryDzak)) {
        // Shown units go back into the counts before empty entries are erased, so a sack whose
        // last unit is on display keeps its entry.
        sacks->HideFoodContainersNJiva();
        sacks->DeleteItems();
        sacks->FillEmptySlots();
        sacks->InstantiateItemNjiva();
        transform().SetPosition(pocetnaPozicija);
        sacks->Save();
    }
    Released();
}

void FieldDrag::Vrati() {
    dragging_ = false;
    transform().SetPosition(pocetnaPozicija);
}
