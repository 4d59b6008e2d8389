#pragma once
#include <string>

#include "engine/core/MethodArg.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
}
class AssetScript;
class MainColoringScript;
class Painter;

// The pieces of the colouring book's scene (scene 10). The main camera's object and its
// behaviours are made first, so that every control can be bound to them by name; the
// parts fill the behaviours' fields as they build their screens.
namespace ColouringParts {

struct Build {
    engine::GameObject* host = nullptr;  // "MainCamera": Painter, MainColoringScript, the music
    Painter* painter = nullptr;
    MainColoringScript* shell = nullptr;
    engine::GameObject* canvas = nullptr;  // the interface's root
    AssetScript* assets = nullptr;         // the catalogue
};

// The catalogue, the gallery, the navigation bar, the image select and post-effect windows.
void BuildMenus(Build& b);
// The painting screen: its quad and effect, the tool bar, palette, patterns and undo.
void BuildPaintingScreen(Build& b);
// The splash, the settings, exit, delete and free-offers panels, and the loading screen.
void BuildPanels(Build& b);

// A button that calls `method` (with `arg`, if any) on the main camera's behaviours.
engine::Button* ButtonTo(Build& b, const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                         engine::Vector2 size, const std::string& method, const engine::MethodArg& arg = {});
// A full-screen panel of the interface, hidden or shown.
engine::GameObject* Screen(const std::string& name, engine::GameObject* parent, bool shown);

} // namespace ColouringParts
