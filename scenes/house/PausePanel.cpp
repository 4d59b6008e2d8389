/*
 * Builds the pause panel with its two buttons side by side and hides it once they exist. It binds
 * no handlers, so the caller must.
 */
#include "scenes/house/PausePanel.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

PausePanelObjects BuildPausePanel(engine::GameObject* canvas) {
    engine::GameObject* panel = SceneKit::Element("QuitPanel", canvas, {0, 0}, {1080, 1920});
    PausePanelObjects p{panel, SceneKit::Button("NoQuitButton", panel, {-220, -200}),
                        SceneKit::Button("QuitButton", panel, {220, -200})};
    panel->SetActive(false);
    return p;
}
