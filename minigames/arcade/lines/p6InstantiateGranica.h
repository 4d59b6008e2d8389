#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the middle right cell.
class p6InstantiateGranica : public InstantiateGranica {
public:
    p6InstantiateGranica() : InstantiateGranica(kPieces[5]) {}
};
