/*
 * Lays the children out as a row through the base class's line placement.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::Apply() { PlaceInLine(spacing, true); }

} // namespace engine
