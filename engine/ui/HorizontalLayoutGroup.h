#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side from the left, each at its own size, `spacing` apart; each is
// aligned across the group's height by childAlignment, as is the row as a whole.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    void Apply() override;
};

} // namespace engine
