#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A surface that UI elements are drawn on. A root canvas (one with no canvas above it)
// covers the screen (Application::screenWidth x screenHeight) and keeps covering it when
// the screen changes. A canvas inside another is drawn with it, unless it overrides the
// sorting. Canvases with a higher sorting order are drawn on top; within a canvas, later
// elements in hierarchy order are drawn over earlier ones.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    // A nested canvas uses its own sortingOrder instead of its parent canvas's.
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas is drawn with.
    int effectiveSortingOrder() const;
    // Shown and enabled, and so is every canvas above it: its elements can be seen.
    bool isDrawn() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Places the root canvases on the screen when it has changed size.
    static void UpdateRootCanvases();
    // Places the root canvases and lays out every layout group now (the frame does this
    // after LateUpdate).
    static void ForceUpdateCanvases();
    // Forgets the canvases (the engine's reset has disabled them all).
    static void Reset();

private:
    Canvas* parentCanvas() const;
    void PlaceOnScreen();
};

} // namespace engine
