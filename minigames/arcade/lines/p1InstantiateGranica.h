#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the top left cell.
class p1InstantiateGranica : public InstantiateGranica {
public:
    p1InstantiateGranica() : InstantiateGranica(kPieces[0]) {}
};
