/*
 * Keeps the coin balance in `value` and mirrors every change to the saved preferences and two text
 * displays. Startup merges the saved balance with coins left by the mini-games and opens the
 * manager for changes. From then on AddCoins and RemoveCoins change `value`, save it and call
 * Show, in that order. Purchased coins have a second route for the time before Startup.
 */
#include "core/CoinManager.h"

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

void CoinManager::Startup() {
    // The balance, the mini-games' coins and the emptied hand-over are written as one
    // group: a visit is credited once, even when the app is killed half-way.
    PlayerPrefs::WriteTogether([&] {
        // With 100 saved, 20 in the hand-over and 5 from the runner, `value` becomes 125, and both
        // sources are then emptied so the next start adds nothing twice.
        value = Currency::Add(SavedBalance::kCoins.Read(), HandOver::Money);
        value = Currency::Add(value, PlayerPrefs::GetInt(PrefKeys::kRunnerCoin, 0));
        PlayerPrefs::SetInt(PrefKeys::kCoins, value);
        PlayerPrefs::SetInt(PrefKeys::kRunnerCoin, 0);
        HandOver::Empty();
    });
    Show();
    status_ = ManagerStatus::Started;
    // Started by name, so the string must match the entry in Methods.
    StartCoroutine("JustWaithASec", 1.f);
}

void CoinManager::AddCoins(int amount) {
    if (!Writable("AddCoins")) return;
    value = Currency::Add(value, amount);
    PlayerPrefs::SetInt(PrefKeys::kCoins, value);
    Show();
}

void CoinManager::RemoveCoins(int amount) {
    if (!Writable("RemoveCoins")) return;
    value = Currency::Subtract(value, amount);
    PlayerPrefs::SetInt(PrefKeys::kCoins, value);
    Show();
}

void CoinManager::AddPurchasedCoins(int amount) {
    // Before Startup `value` is not loaded yet, so the purchase is added to storage instead, where
    // Startup will read it along with the rest. Going through AddCoins would lose it, since
    // Writable refuses.
    if (status_ == ManagerStatus::Started) AddCoins(amount);
    else SavedBalance::kCoins.Add(amount);
}

engine::Routine CoinManager::JustWaithASec(float Time) {
    co_await engine::Seconds(Time);
    HandOver::Empty();
}

// Before its start the manager has not read the balance: writing it then would overwrite
// the player's saved coins.
bool CoinManager::Writable(const char* what) const {
    if (status_ == ManagerStatus::Started) return true;
    engine::Log::Warning(std::string("CoinManager.") + what + " ignored: the coin manager did not start");
    return false;
}

// Either display may be missing; the other is still updated.
void CoinManager::Show() {
    const std::string text = std::to_string(value);
    if (coinDisplay) coinDisplay->text = text;
    if (coinDisplaySupermarket) coinDisplaySupermarket->text = text;
}

const engine::MethodTable& CoinManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<CoinManager>()
                                                 .Add("AddCoins", &CoinManager::AddCoins)
                                                 .Add("RemoveCoins", &CoinManager::RemoveCoins)
                                                 .Add(HouseMessages::kAddPurchasedCoins, &CoinManager::AddPurchasedCoins)
                                                 .AddRoutine("JustWaithASec", &CoinManager::JustWaithASec);
    return table;
}
