/*
 * Swaps the coin and diamond pages of the shop by scale, drawing order and animation. OnEnable
 * sets the starting state with coins in front, and the two click methods each bring a fixed page
 * forward while flipping the flag shared with Ui.
 */
#include "rooms/cOINSdIAMON.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "rooms/Ui.h"

namespace {
constexpr const char* kLogEnabled = "prolazi li !!!";

void Play(engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}
} // namespace

void cOINSdIAMON::Front(engine::GameObject* front, engine::GameObject* back) {
    if (front) front->transform().SetLocalScale({kFrontScale, kFrontScale, kFrontScale});
    if (back) back->transform().SetLocalScale({1, 1, 1});
    // Sibling indices start at 0, so among five children the front page gets 4, the last place.
    // Without a parent there is no order to change.
    if (front && front->parent()) front->SetSiblingIndex(static_cast<int>(front->parent()->children().size()) - 1);
}

void cOINSdIAMON::OnEnable() {
    Front(Coins, Diamond);
    Play(CoinsAnim, kComes);
    Play(DiamondAnim, kGoes);
    // Set outright rather than flipped, so each enabling starts from the same value whatever the
    // last visit left.
    Ui::OpenShopBool = true;
    engine::Log::Info(kLogEnabled);
}

void cOINSdIAMON::ClickOnCoins() {
    Front(Diamond, Coins);
    Play(CoinsAnim, kGoes);
    Play(DiamondAnim, kComes);
    Ui::OpenShopBool = !Ui::OpenShopBool;
}

void cOINSdIAMON::ClickOnDiamond() {
    Front(Coins, Diamond);
    Play(DiamondAnim, kGoes);
    Play(CoinsAnim, kComes);
    Ui::OpenShopBool = !Ui::OpenShopBool;
}

const engine::MethodTable& cOINSdIAMON::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<cOINSdIAMON>()
                                                 .Add("ClickOnCoins", &cOINSdIAMON::ClickOnCoins)
                                                 .Add("ClickOnDiamond", &cOINSdIAMON::ClickOnDiamond);
    return table;
}
