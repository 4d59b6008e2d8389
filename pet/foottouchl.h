#pragma once
#include "pet/FootTouch.h"

// The right foot. It tests all its main guards first, so none of them lets its bedroom
// reaction through.
class foottouchl : public FootTouch {
public:
    void OnMouseDown() override;
};
