#pragma once
#include "base/HandOver.h"
#include "engine/core/Behaviour.h"

// The coin hand-over of the mini-games: while a mini-game scene runs, each frame it copies
// that game's coins not yet handed to the house into `Money` (and "MoneyCircle"), and once
// more when the scene is unloaded, after its behaviours were disabled, so coins a game
// writes as it ends are handed over too; the house folds `Money` into the coins when it
// starts.
class Moneyyy : public engine::Behaviour {
public:
    // The coins of the mini-game being visited, as last copied; 0 when the app starts. The
    // house reads it as HandOver::Money.
    static inline int& Money = HandOver::Money;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Bound to a scene control: forgets the copied coins.
    void VoidDeleteMoney();
    const engine::MethodTable& Methods() const override;

    // Reads the coins waiting in that scene's hand-over source; false for a scene that has
    // none.
    static bool ReadSource(int buildIndex, int& coins);
    // Empties `Money`, "MoneyCircle" and every mini-game's hand-over source (keys and the
    // counters kept with them), once the house has credited them: the hand-over's emptier.
    static void ClearHandOver();

private:
    // Copies that scene's source, if it has one.
    static void Copy(int buildIndex);
    int unloadListener_ = 0;
};
