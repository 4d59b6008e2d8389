/*
 * Copies the state of the ball's mesh renderer to a linked object every frame, counting a missing
 * renderer as off and calling SetActive only on a change.
 */
#include "pet/FoamMirror.h"

#include "engine/gfx/MeshRenderer.h"

void FoamMirror::Update() {
    if (!Sapunica) return;
    const auto* mesh = GetComponent<engine::MeshRenderer>();
    const bool shown = mesh && mesh->enabled();
    if (Sapunica->activeSelf() != shown) Sapunica->SetActive(shown);
}

const engine::MethodTable& FoamMirror::Methods() const {
    static const engine::MethodTable table = FoamMethods(Behaviour::Methods());
    return table;
}
