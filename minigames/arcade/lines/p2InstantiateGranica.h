#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the top middle cell.
class p2InstantiateGranica : public InstantiateGranica {
public:
    p2InstantiateGranica() : InstantiateGranica(kPieces[1]) {}
};
