#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the bottom middle cell.
class p8InstantiateGranica : public InstantiateGranica {
public:
    p8InstantiateGranica() : InstantiateGranica(kPieces[7]) {}
};
