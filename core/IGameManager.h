#pragma once
#include "core/ManagerStatus.h"

// A manager of the house's registry: `Managers` starts each one in a fixed order every
// time the house scene is created. Startup loads or prepares the manager and reports
// Started before it returns.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual ManagerStatus status() const = 0;
    virtual void Startup() = 0;
};
