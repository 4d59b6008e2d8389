#pragma once
#include "base/ManagerStatus.h"

// A manager of the house's registry: `Managers` starts each one in a fixed order every
// time the house scene is created. Startup loads or prepares the manager and reports
// Started before it returns.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual ManagerStatus status() const = 0;
    virtual void Startup() = 0;
};

// The manager when it has started, else none: code outside a manager acts on it, or writes
// its keys, only through a manager that has read its saved state.
template <class M>
M* IfStarted(M* manager) {
    return manager && manager->status() == ManagerStatus::Started ? manager : nullptr;
}
