/*
 * Makes a button through SceneKit and hangs its caption under it at offset (0, 0), so the caption
 * belongs to the button's object.
 */
#include "scenes/runner/RunnerUiKit.h"

#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"

namespace RunnerUiKit {

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at, const std::string& label,
                               engine::Vector2 size) {
    engine::Button* b = SceneKit::Button(name, parent, at, size);
    SceneKit::Label("Text", &b->gameObject(), {0, 0}, label);
    return b;
}

} // namespace RunnerUiKit
