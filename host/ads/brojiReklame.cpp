/*
 * Counts game-overs for each game in the preferences and asks for an interstitial when a count
 * passes its limit. Enabling the panel runs one branch, chosen by the first flag set. Three of the
 * branches go through Count, which reads, raises, perhaps resets and then stores the number, while
 * the bubbles branch only loads its number. The counters are also registered by name, so calling
 * one that way counts a further game over.
 */
#include "host/ads/brojiReklame.h"

#include <string>

#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kClocksPosition = "GameOverX4_Clocks";
constexpr const char* kCirclesPosition = "GameOverX4_Circles";
constexpr const char* kXOXPosition = "GameOverX5_X_OX";
constexpr const char* kClocksLog = "brojacZaReklameClocks je ";
constexpr const char* kCirclesLog = "brojacZaReklameCircles je ";
constexpr const char* kXOXLog = "brojacZaReklameXOX je ";
// An interstitial once the count goes past these.
constexpr int kClocksLimit = 3;
constexpr int kCirclesLimit = 3;
// With 4, the stored count runs 1, 2, 3, 4, and the fifth game over asks and stores 0.
constexpr int kXOXLimit = 4;
// The unused reset counts past this.
constexpr int kResetLimit = 2;
} // namespace

void brojiReklame::OnEnable() {
    if (clocks) brojacZaReklameClock();
    else if (circles) brojacZaReklameSatici();
    else if (bubbles) gameOverBrojac = PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameBubbles, 0);
    else if (xOx) brojacZaReklameX_OX();
}

void brojiReklame::Count(const char* key, int limit, const char* position, const char* log) {
    // A missing key counts as 0, so the first game over stores 1.
    gameOverBrojac = PlayerPrefs::GetInt(key, 0) + 1;
    if (gameOverBrojac > limit) {
        adsKovo::ShowInterstitial(position);
        // Restarts even when ShowInterstitial returns early because the first-launch key is
        // absent.
        gameOverBrojac = 0;
    }
    // Stored after the reset; otherwise the next showing would read a count past the limit and ask
    // again.
    PlayerPrefs::SetInt(key, gameOverBrojac);
    engine::Log::Info(log + std::to_string(gameOverBrojac));
}

void brojiReklame::brojacZaReklameClock() {
    Count(PrefKeys::kBrojacZaReklameClocks, kClocksLimit, kClocksPosition, kClocksLog);
}

void brojiReklame::brojacZaReklameSatici() {
    Count(PrefKeys::kBrojacZaReklameCircles, kCirclesLimit, kCirclesPosition, kCirclesLog);
}

void brojiReklame::brojacZaReklameX_OX() { Count(PrefKeys::kBrojacZaReklameXOX, kXOXLimit, kXOXPosition, kXOXLog); }

void brojiReklame::brojacZaReklame() {
    if (gameOverBrojac > kResetLimit) gameOverBrojac = 0;
}

void brojiReklame::brojacZaReklameBub() {}

const engine::MethodTable& brojiReklame::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<brojiReklame>(Behaviour::Methods())
        .Add("brojacZaReklameClock", &brojiReklame::brojacZaReklameClock)
        .Add("brojacZaReklameSatici", &brojiReklame::brojacZaReklameSatici)
        .Add("brojacZaReklameX_OX", &brojiReklame::brojacZaReklameX_OX)
        .Add("brojacZaReklame", &brojiReklame::brojacZaReklame)
        .Add("brojacZaReklameBub", &brojiReklame::brojacZaReklameBub);
    return table;
}
