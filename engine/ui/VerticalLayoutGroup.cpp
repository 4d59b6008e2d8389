/*
 * Leaves the placing to PlaceInLine, where false selects the vertical direction.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::Apply() { PlaceInLine(spacing, false); }

} // namespace engine
