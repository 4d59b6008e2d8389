#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "minigames/action/runner/Pooler.h"

// A collectible on the track: a plain coin, a premium token or a diamond.
class Coin : public engine::Behaviour {
public:
    bool isPremium = false;
    bool isDiamond = false;

    // The run's coins; made afresh at each fresh run, dropped when the track goes.
    static inline std::unique_ptr<Pooler> coinPool;
};
