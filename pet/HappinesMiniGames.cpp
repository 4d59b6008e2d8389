#include "pet/HappinesMiniGames.h"

#include <cmath>

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"

using engine::PlayerPrefs;

namespace {
// A point when the draw from 0 to 34 gives this.
constexpr int kDraws = 35;
constexpr int kLucky = 3;
} // namespace

void HappinesMiniGames::Start() {
    ValueGlobal = PlayerPrefs::GetFloat(PrefKeys::kPlayValue, ValueGlobal);
    ValueAdd = PlayerPrefs::GetFloat(PrefKeys::kValuePlay, ValueAdd);
}

void HappinesMiniGames::Update() {
    Povecaj = engine::Random::Range(0, kDraws);
    if (Povecaj != kLucky) return;
    value += 1.f;
    ValueAdd = std::nearbyint(value);  // halves to the even neighbour
    PlayerPrefs::SetFloat(PrefKeys::kValuePlay, ValueAdd);
}

void HappinesMiniGames::OnDisable() {
    // A scene gone before its first frame read nothing: writing would replace the saved
    // happiness with the bare bonus.
    if (!started()) return;
    ValueGlobal += ValueAdd;
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetFloat(PrefKeys::kPlayValue, ValueGlobal);
        PlayerPrefs::SetFloat(PrefKeys::kValuePlay, 0.f);
    });
    PlayerPrefs::Save();
}
