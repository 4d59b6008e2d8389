/*
 * Mirrors the waiting coins of the active mini-game into one shared amount and its preference key.
 * The scene's build index picks the source, a static counter or a stored key, and Copy overwrites
 * the amount each frame and at unload. Once the coins are credited, ClearHandOver has to empty the
 * sources as well as the copy.
 */
#include "minigames/arcade/hub/Moneyyy.h"

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/action/bow/rotateArrow.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/donut/MainManager1.h"
#include "minigames/arcade/g2048/Grid.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/tapjump/UIController.h"
#include "minigames/arcade/tictactoe/GameCont.h"

using engine::PlayerPrefs;

// Leaves coins untouched when it returns false. The case numbers are build indices, so they must
// change along with the scene order.
bool Moneyyy::ReadSource(int buildIndex, int& coins) {
    switch (buildIndex) {
    case 2: coins = PlayerPrefs::GetInt(PrefKeys::kCircleCoins, 0); return true;
    case 3: coins = PlayerPrefs::GetInt(PrefKeys::kCircleCoinsTap, 0); return true;
    case 4: coins = PlayerPrefs::GetInt(PrefKeys::kUkupnoCoinsClocks, 0); return true;
    case 5: coins = rotateArrow::CoinsNumber; return true;
    case 6: coins = CarControl::dodajNovac; return true;
    case 8: coins = GameCont::Pare1; return true;
    case 9: coins = PlayerPrefs::GetInt(PrefKeys::kPareBubbles, 0); return true;
    case 12: coins = Grid::NovacZarada; return true;
    // Both bird scenes share one counter, so moving between them keeps the amount.
    case 13:
    case 14: coins = CandyScore::NoviNovac; return true;
    case 15: coins = MainManager::PareCuvaj; return true;
    case 16: coins = PlayerPrefs::GetInt(PrefKeys::kDrawPare, 0); return true;
    case 17: coins = MainManager1::CoinsPravi; return true;
    default: return false;
    }
}

void Moneyyy::Awake() {
    // The listener captures nothing and calls a static method; the returned id is kept so that
    // OnDestroy can remove it.
    unloadListener_ =
        engine::SceneManager::AddSceneUnloaded([](const engine::SceneInfo& unloaded) { Copy(unloaded.buildIndex); });
}

void Moneyyy::OnDestroy() { engine::SceneManager::RemoveSceneUnloaded(unloadListener_); }

void Moneyyy::Update() { Copy(engine::SceneManager::GetActiveScene().buildIndex); }

void Moneyyy::Copy(int buildIndex) {
    int coins = 0;
    // A scene without a source, such as the house, leaves Money as it was, so the last game's
    // coins are still there to be credited.
    if (!ReadSource(buildIndex, coins)) return;
    // Assigned, not added: a source that holds 5 gives 5 however many frames copy it.
    Money = coins;
    PlayerPrefs::SetInt(PrefKeys::kMoneyCircle, Money);
}

// Clears the copy only, not the source it came from.
void Moneyyy::VoidDeleteMoney() {
    Money = 0;
    PlayerPrefs::SetInt(PrefKeys::kMoneyCircle, 0);
    PlayerPrefs::Save();
}

// A source left filled would be copied again on the next visit to its game and credited twice.
// That is why counters are cleared even for games whose coins ReadSource takes from a key, such as
// Picker.
void Moneyyy::ClearHandOver() {
    Money = 0;
    Picker::CoinsNumber = 0;
    UIController::CoinsNumber = 0;
    rotateArrow::CoinsNumber = 0;
    CarControl::dodajNovac = 0;
    GameCont::Pare1 = 0;
    Grid::NovacZarada = 0;
    CandyScore::NoviNovac = 0;
    MainManager::PareCuvaj = 0;
    DrawLinesManager::PareCuvaj = 0;
    MainManager1::CoinsPravi = 0;
    for (const char* key : {PrefKeys::kMoneyCircle, PrefKeys::kCircleCoins, PrefKeys::kCircleCoinsTap, PrefKeys::kUkupnoCoinsClocks,
                            PrefKeys::kDodajNovac, PrefKeys::kPareBubbles, PrefKeys::kScoreNovi, PrefKeys::kPareBreak,
                            PrefKeys::kDrawPare, PrefKeys::kLopticaSkace})
        PlayerPrefs::SetInt(key, 0);
}

const engine::MethodTable& Moneyyy::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Moneyyy>().Add("VoidDeleteMoney", &Moneyyy::VoidDeleteMoney);
    return table;
}
