#pragma once
#include "minigames/arcade/lines/InstantiateGranica.h"

// The border of the centre cell.
class p5InstantiateGranica : public InstantiateGranica {
public:
    p5InstantiateGranica() : InstantiateGranica(kPieces[4]) {}
};
