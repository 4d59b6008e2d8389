/*
 * Keeps root canvases the size of the screen and works out sorting and visibility by walking up
 * the chain of enclosing canvases. Enabled canvases sit in a shared registry with the last screen
 * size used; each places itself when enabled, and UpdateRootCanvases places them again only when
 * that size changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Canvas*> enabled;
    int width = -1, height = -1;  // the screen the root canvases were last placed on
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

Canvas* Canvas::parentCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or no parent is left. A nested canvas with order 7
    // under a root with order 2 gives 2, or 7 if it overrides.
    while (!c->overrideSorting) {
        const Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c->sortingOrder;
}

bool Canvas::isDrawn() const {
    for (const Canvas* c = this; c; c = c->parentCanvas())
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::PlaceOnScreen() {
    if (!isRootCanvas()) return;
    const float w = static_cast<float>(Application::screenWidth());
    const float h = static_cast<float>(Application::screenHeight());
    RectTransform& rt = RectTransform::Of(gameObject());
    rt.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({w, h});
    // Screen pixels are world units for screen-space UI.
    const float z = transform().position().z;
    // The pivot is the centre, so a 1920 x 1080 screen puts the canvas at (960, 540); its depth is
    // kept.
    transform().SetPosition({w / 2, h / 2, z});
}

void Canvas::Awake() { PlaceOnScreen(); }

void Canvas::OnEnable() {
    registry().enabled.push_back(this);
    PlaceOnScreen();
}

void Canvas::OnDisable() { std::erase(registry().enabled, this); }

void Canvas::UpdateRootCanvases() {
    Registry& r = registry();
    if (r.width == Application::screenWidth() && r.height == Application::screenHeight()) return;
    r.width = Application::screenWidth();
    r.height = Application::screenHeight();
    // Works on a copy, so canvases enabled or disabled during placement cannot invalidate the
    // loop.
    const std::vector<Canvas*> list = r.enabled;
    for (Canvas* c : list) c->PlaceOnScreen();
}

void Canvas::ForceUpdateCanvases() {
    UpdateRootCanvases();
    LayoutGroup::LayoutAll();
}

// The size returns to -1 x -1, so the next update places the canvases again.
void Canvas::Reset() { registry() = Registry{}; }

} // namespace engine
