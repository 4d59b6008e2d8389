#pragma once
#include "engine/core/Behaviour.h"

// The more-games button on a collider: a press released over it opens the maker's page in
// the store.
class btnMoreGames : public engine::Behaviour {
public:
    void OnMouseUpAsButton() override;
};
