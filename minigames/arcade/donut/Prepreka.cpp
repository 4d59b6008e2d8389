/*
 * Pays a coin when the donut enters the gap and marks the obstacle as passed.
 */
#include "minigames/arcade/donut/Prepreka.h"

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/arcade/donut/Character.h"
#include "minigames/arcade/donut/MainManager1.h"

void Prepreka::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(Character::kTag)) return;
    // Character checks this at the obstacle's end; left false, it would end the run there.
    MainManager1::DalJeProso = true;
    MainManager1::Coins = Currency::Add(MainManager1::Coins, 1);
    MainManager1::CoinsPravi = Currency::Add(MainManager1::CoinsPravi, 1);
    // The running total is stored, not the run's Coins, which start at 0 each time.
    engine::PlayerPrefs::SetInt(PrefKeys::kLopticaSkace, MainManager1::CoinsPravi);
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}
