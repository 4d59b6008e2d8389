#include "core/DiamantDisplay.h"

#include <string>

#include "base/Currency.h"
#include "base/HandOver.h"
#include "base/PrefKeys.h"
#include "base/SavedBalance.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "host/HouseMessages.h"

using engine::PlayerPrefs;

void DiamantDisplay::Awake() {
    // Credit and emptying of the mini-games' diamonds go to the store as one group.
    PlayerPrefs::WriteTogether([&] {
        value = SavedBalance::kDiamonds.Read();
        const int won = Currency::Add(Currency::Add(PlayerPrefs::GetInt(PrefKeys::kDiamantMini, 0),
                                                    PlayerPrefs::GetInt(PrefKeys::kDiamantMiniPticica, 0)),
                                      PlayerPrefs::GetInt(PrefKeys::kRunnerDijamant, 0));
        value = Currency::Add(value, won);
        PlayerPrefs::SetInt(PrefKeys::kDiamant, value);
        Show();
        PlayerPrefs::SetInt(PrefKeys::kDiamantMini, 0);
        PlayerPrefs::SetInt(PrefKeys::kDiamantMiniPticica, 0);
        PlayerPrefs::SetInt(PrefKeys::kRunnerDijamant, 0);
        // The bird game writes its whole counter at each pickup; it starts again from 0 so
        // that diamonds already credited are not written, and credited, again.
        HandOver::BirdDiamonds = 0;
    });
}

void DiamantDisplay::Startup() { status_ = ManagerStatus::Started; }

void DiamantDisplay::AddCoins(int amount) {
    if (!Writable("AddCoins")) return;
    value = Currency::Add(value, amount);
    PlayerPrefs::SetInt(PrefKeys::kDiamant, value);
    Show();
}

void DiamantDisplay::RemoveCoins(int amount) {
    if (!Writable("RemoveCoins")) return;
    value = Currency::Subtract(value, amount);
    PlayerPrefs::SetInt(PrefKeys::kDiamant, value);
    Show();
}

void DiamantDisplay::AddPurchasedDiamonds(int amount) {
    if (status_ == ManagerStatus::Started) AddCoins(amount);
    else SavedBalance::kDiamonds.Add(amount);
}

// A manager that did not start (the start-up stopped before it) keeps its hands off the
// saved balance.
bool DiamantDisplay::Writable(const char* what) const {
    if (status_ == ManagerStatus::Started) return true;
    engine::Log::Warning(std::string("DiamantDisplay.") + what + " ignored: the diamond manager did not start");
    return false;
}

void DiamantDisplay::Show() {
    const std::string text = std::to_string(value);
    if (DiamantDisplayT) DiamantDisplayT->text = text;
    if (coinDisplaySupermarket) coinDisplaySupermarket->text = text;
}

const engine::MethodTable& DiamantDisplay::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DiamantDisplay>()
                                                 .Add("AddCoins", &DiamantDisplay::AddCoins)
                                                 .Add("RemoveCoins", &DiamantDisplay::RemoveCoins)
                                                 .Add(HouseMessages::kAddPurchasedDiamonds, &DiamantDisplay::AddPurchasedDiamonds);
    return table;
}
