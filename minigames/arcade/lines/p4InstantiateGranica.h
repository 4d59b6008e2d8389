#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the middle left cell.
class p4InstantiateGranica : public InstantiateGranica {
public:
    p4InstantiateGranica() : InstantiateGranica(kPieces[3]) {}
};
