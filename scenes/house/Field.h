#pragma once

namespace engine {
class GameObject;
}

// The vegetable field "NjivaObject" with its canvases "NjivaCanvas" and "SrpCanvas", hidden
// until the room controller enters it.
struct FieldObjects {
    engine::GameObject* room;
    engine::GameObject* NjivaCanvas;
    engine::GameObject* SrpCanvas;
};
FieldObjects BuildField(engine::GameObject* parent = nullptr);
