#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the top right cell.
class p3InstantiateGranica : public InstantiateGranica {
public:
    p3InstantiateGranica() : InstantiateGranica(kPieces[2]) {}
};
