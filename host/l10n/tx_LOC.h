#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A label that shows the localised text of its key each time it is enabled, and again
// whenever a language is loaded while it is shown.
//
// Log lines:
//   "Ucitan ruski"                                   the label took the Russian font
//   "tx_LOC on <object>: no text to show <key>"      the object has no UI text (or text mesh)
class tx_LOC : public engine::Behaviour {
public:
    // The key, set in the scene.
    std::string STRING;
    // The label is a 3D text mesh rather than a UI text.
    bool textMeshbool = false;
    // The font the UI text is drawn with: the name of a font resource, empty for the
    // scene's own. Kept here because the engine's texts carry no font of their own yet.
    std::string font;

    void OnEnable() override { Refresh(); }
    // Shows the text of STRING (with the Russian font while that language is loaded).
    void Refresh();
    // TextManager's announcement of a new language: an enabled label refreshes.
    void OnLanguageLoaded();
    const engine::MethodTable& Methods() const override;
};
