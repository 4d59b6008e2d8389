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
    // The sack shelf and its fruit and vegetable rows.
    engine::GameObject* Njiva = nullptr;
    engine::GameObject* Fruits = nullptr;
    engine::GameObject* Vegetables = nullptr;
    // Switches the supermarket to the sack shelf: the field icon's check, the fruit row shown
    // and the vegetable row hidden.
    void GoTODzakcici();
    const engine::MethodTable& Methods() const override;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
