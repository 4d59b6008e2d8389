#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the bottom left cell.
class p7InstantiateGranica : public InstantiateGranica {
public:
    p7InstantiateGranica() : InstantiateGranica(kPieces[6]) {}
};
