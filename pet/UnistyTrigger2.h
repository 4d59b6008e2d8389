#pragma once
#include "pet/FoamMirror.h"

// One of the three mirrored foam balls (FoamMirror), each its own kind so that the scene can
// tell them apart.
class UnistyTrigger2 : public FoamMirror {};
