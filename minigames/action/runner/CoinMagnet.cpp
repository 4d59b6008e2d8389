/*
 * Each tick, looks for coins in a box around the runner's collider and hands new ones to the
 * collider's magnetCoins list.
 */
#include "minigames/action/runner/CoinMagnet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/Coin.h"

void CoinMagnet::Tick(CharacterInputController& c) {
    Consumable::Tick(c);
    // Half sizes, so the box is 40 by 2 by 2 units and turns with the collider.
    static const engine::Vector3 kHalfExtents{20, 1, 1};
    engine::Transform& at = c.characterCollider->transform();
    auto& pulled = c.characterCollider->magnetCoins;
    for (engine::Collider* hit : engine::Physics::OverlapBox(at.position(), kHalfExtents, at.rotation(),
                                                             1 << CharacterCollider::k_CoinsLayerIndex, k_MaxCoins)) {
        engine::GameObject& o = hit->gameObject();
        Coin* coin = o.GetComponent<Coin>();
        // A coin already pulled can overlap the box again on the next tick; the search keeps it
        // from being entered twice.
        if (!coin || coin->isPremium || std::find(pulled.begin(), pulled.end(), &o) != pulled.end()) continue;
        o.SetParent(&c.gameObject(), true);
        pulled.push_back(&o);
    }
}
