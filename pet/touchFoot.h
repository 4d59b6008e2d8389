#pragma once
#include "pet/FootTouch.h"

// The left foot. Its bedroom reaction is tested apart from its main guards, so in the
// bedroom it reacts also in child mode, with the age question or the video panel shown and
// with foam on the pet.
class touchFoot : public FootTouch {
public:
    void OnMouseDown() override;
};
