#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class TextMesh;
}

// The coin balance, saved under "coins" at every change and shown on the heads-up display
// and in the supermarket. Add and remove check nothing: callers compare with the price.
class CoinManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    // Loads the balance and folds in the coins the mini-games left behind.
    void Startup() override;
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    // A store pack's coins: added as AddCoins does; one that arrives while the manager has not
    // started goes straight into the saved balance.
    void AddPurchasedCoins(int amount);
    // Waits, then empties the mini-games' hand-over once more.
    engine::Routine JustWaithASec(float Time);
    // Shows `value` on the heads-up display and in the supermarket.
    void Show();
    const engine::MethodTable& Methods() const override;

    engine::Text* coinDisplay = nullptr;
    engine::TextMesh* coinDisplaySupermarket = nullptr;
    int value = 0;

private:
    bool Writable(const char* what) const;
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
