#pragma once
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Presses the button or toggle of `object` (or of its nearest parent that has one) as a
// pointer pressed and released at the centre of its rectangle would: pointer down, up and
// click go to the behaviours of the control's object, the control becomes the selection
// when it is interactable, and a button's onClick runs (a toggle flips) when it is
// interactable. False, with nothing done, when there is no such control or it is hidden
// or disabled ("press: <object> is not shown" / "... is disabled" is logged then).
bool UiPress(GameObject& object);

// The centre of the object's rectangle on the screen; none when it has no RectTransform.
std::optional<Vector2> UiScreenCenter(GameObject& object);

} // namespace engine
