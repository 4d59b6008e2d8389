#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the bottom right cell.
class p9InstantiateGranica : public InstantiateGranica {
public:
    p9InstantiateGranica() : InstantiateGranica(kPieces[8]) {}
};
