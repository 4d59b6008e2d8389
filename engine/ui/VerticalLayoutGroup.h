#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one under the other from the top, each at its own size, `spacing` apart; each
// is aligned across the group's width by childAlignment, as is the column as a whole.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    void Apply() override;
};

} // namespace engine
