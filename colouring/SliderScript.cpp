/*
 * The preview appears when a drag begins, takes MainColoringScript::colorToUse afresh on each drag
 * event and disappears when the drag ends; unset objects are skipped.
 */
#include "colouring/SliderScript.h"

#include "colouring/MainColoringScript.h"
#include "engine/ui/Image.h"

void SliderScript::OnBeginDrag(const engine::PointerEvent&) {
    if (preview) preview->SetActive(true);
}

void SliderScript::OnDrag(const engine::PointerEvent&) {
    if (sliderBoundColorPreviewDisplay) sliderBoundColorPreviewDisplay->color = MainColoringScript::colorToUse;
}

void SliderScript::OnEndDrag(const engine::PointerEvent&) {
    if (preview) preview->SetActive(false);
}
