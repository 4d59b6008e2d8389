#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The supermarket's shelves.
class FoodShelfManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    // The field's seed and sickle clouds.
    engine::GameObject* OblakSemena = nullptr;
    engine::GameObject* OblakSrp = nullptr;
    // Empties the supermarket's cart (to be filled in with the shelves).
    void DestroyFoodFromCart();

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
