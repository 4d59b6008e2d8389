/*
 * Builds the full-screen covers on one canvas and returns pointers to them, some starting shown
 * and others hidden.
 */
#include "scenes/house/Covers.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
GameObject* Cover(const char* name, GameObject* canvas, bool shown) {
    GameObject* o = SceneKit::Element(name, canvas, {0, 0}, {1080, 1920});
    o->SetActive(shown);
    return o;
}
} // namespace

CoversObjects BuildCovers(GameObject* canvas) {
    CoversObjects c{};
    c.Crno = Cover("Crno", canvas, false);
    c.PanelGotovaHrana = Cover("PanelGotovaHrana", canvas, false);
    c.MiniGameLoader = Cover("MiniGameLoader", canvas, true);
    c.LoadingRunnerPanel = Cover("LoadingRunnerPanel", canvas, true);
    c.LoadingRunner = SceneKit::Picture("LoadingRunner", c.LoadingRunnerPanel, {0, -700}, {800, 60}, "Loading/Bar");
    // The bar starts empty.
    c.LoadingRunner->SetFillAmount(0.f);
    // Made shown and hidden only once its bar is in place, so this cover starts hidden despite the
    // flag above.
    c.LoadingRunnerPanel->SetActive(false);
    c.ShowLoading = Cover("ShowLoading", canvas, true);
    c.Splash = Cover("Splash", canvas, true);
    return c;
}
