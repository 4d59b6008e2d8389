#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"

// Pieces that fell or were dropped in, each once, and the longest fall among them in
// cells.
class AlteredCandyInfo {
public:
    std::vector<engine::ObjectRef> newCandy;
    int MaxDistance = 0;

    void AddCandy(engine::GameObject* go);
    // The distinct pieces that still exist.
    std::vector<engine::GameObject*> AlteredCandy() const;
};
