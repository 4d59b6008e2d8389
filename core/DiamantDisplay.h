#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class TextMesh;
}

// The diamond balance, saved under "Diamant" at every change and shown on the heads-up
// display and in the supermarket. Loaded, with the mini-games' diamonds folded in, when
// its object is created.
class DiamantDisplay : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    void Awake() override;
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    // A store pack's diamonds: added as AddCoins does; while the manager has not started
    // they go straight into the saved balance.
    void AddPurchasedDiamonds(int amount);
    const engine::MethodTable& Methods() const override;

    engine::Text* DiamantDisplayT = nullptr;
    engine::TextMesh* coinDisplaySupermarket = nullptr;
    int value = 0;

private:
    void Show();
    bool Writable(const char* what) const;
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
