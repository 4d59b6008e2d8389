/*
 * Builds one hidden panel with an amount label and a close button; the button is returned without
 * a listener, so the caller must bind it.
 */
#include "scenes/house/LikeSharePanel.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

LikeSharePanelObjects BuildLikeSharePanel(engine::GameObject* canvas) {
    LikeSharePanelObjects p{};
    p.PareLikeShare = SceneKit::Element("PareLikeShare", canvas, {0, 0}, {800, 700});
    p.kolkoDiamonds = SceneKit::Label("kolkoDiamonds", p.PareLikeShare, {0, 120});
    p.close = SceneKit::Button("ClosePareDaje", p.PareLikeShare, {0, -200});
    p.PareLikeShare->SetActive(false);
    return p;
}
