#pragma once
#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

// A balance as it is saved: its preference key and what a new player starts with. The
// house's coin and diamond managers load it; a credit that finds no manager to take it (a
// store pack bought outside the house) goes straight into the saved value.
struct SavedBalance {
    const char* key;
    int whenNew;

    int Read() const { return engine::PlayerPrefs::GetInt(key, whenNew); }
    void Add(int amount) const { engine::PlayerPrefs::SetInt(key, Currency::Add(Read(), amount)); }

    static const SavedBalance kCoins;
    static const SavedBalance kDiamonds;
};

inline constexpr SavedBalance SavedBalance::kCoins{PrefKeys::kCoins, 100};
inline constexpr SavedBalance SavedBalance::kDiamonds{PrefKeys::kDiamant, 20};
