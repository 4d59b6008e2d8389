/*
 * Keeps a count of elapsed device-clock seconds across sessions and turns it into daily coin
 * rewards. Awake loads the stored count and day, which Init then brings up to date through Count
 * before it decides on a reset and paints the marks. Count works from the time saved by the
 * previous SaveCount, so the count and its time stamp have to be written as a pair. OpenDay spends
 * the count and Clean drops it; both restart it from zero at the present time.
 */
#include "field/DailyManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLogUnreadable = "daily reward time unreadable: ";
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;
constexpr std::int64_t kTickMask = kUtcKind - 1;
constexpr std::array<int, 5> kCoins{30, 50, 100, 250, 500};

int Saturated(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

// The clamp keeps the tick value between 0 and the 62-bit mask, so the multiplication cannot
// overflow and the ticks never reach the kind bit. Second 0 gives 621355968000000000 ticks, stored
// as 5233041986427387904 once bit 62 is set.
std::string DailyManager::Pack(std::int64_t epochSeconds) {
    const std::int64_t most = (kTickMask - kTicksAt1970) / kTicksPerSecond;
    const std::int64_t least = -kTicksAt1970 / kTicksPerSecond;
    const std::int64_t s = std::clamp(epochSeconds, least, most);
    return std::to_string((kTicksAt1970 + s * kTicksPerSecond) | kUtcKind);
}

// The whole text has to be one non-negative number with bit 62 set. The last term rounds down for
// times before 1970: one tick before it divides to 0 with a negative remainder and so gives second
// -1, not 0.
std::optional<std::int64_t> DailyManager::Unpack(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (ec != std::errc() || end != text.data() + text.size() || packed < 0 || (packed & kUtcKind) == 0) return std::nullopt;
    const std::int64_t ticks = packed & kTickMask;
    return (ticks - kTicksAt1970) / kTicksPerSecond - ((ticks - kTicksAt1970) % kTicksPerSecond < 0 ? 1 : 0);
}

int DailyManager::CoinsForDay(int day) {
    return day >= 1 && day <= static_cast<int>(kCoins.size()) ? kCoins[static_cast<std::size_t>(day - 1)] : 0;
}

void DailyManager::Awake() {
    diffloat = PlayerPrefs::GetInt(PrefKeys::kDifference, 0);
    Days = PlayerPrefs::GetInt(PrefKeys::kDayOffer, 0);
}

void DailyManager::Start() { Init(); }

void DailyManager::OnApplicationQuit() { Quit(); }

// Before the first-launch key exists, only the fields are zeroed; nothing is counted or stored.
void DailyManager::Init() {
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) {
        Days = 0;
        diffloat = 0;
    } else {
        const std::int64_t before = diffloat;
        Count();
        currentDate = engine::DeviceClock::NowSeconds();
        difference = diffloat - before;
        if (diffloat > kResetAbove) Clean();
    }
    PaintMarks();
}

void DailyManager::Quit() {
    const std::int64_t before = diffloat;
    Count();
    difference1 = diffloat - before;
}

// The clock is read once, and the same value ends this interval and starts the next, so no time is
// lost between them. With a count of 300, a saved time of 1000 and now 1600, the count becomes
// 900. The save also runs after an unreadable text, which replaces it with a valid one.
void DailyManager::Count() {
    const std::int64_t now = engine::DeviceClock::NowSeconds();
    if (PlayerPrefs::HasKey(PrefKeys::kSysString)) {
        const std::string saved = PlayerPrefs::GetString(PrefKeys::kSysString, "");
        if (const std::optional<std::int64_t> then = Unpack(saved))
            diffloat = Saturated(static_cast<std::int64_t>(diffloat) + (now - *then));
        else
            engine::Log::Warning(kLogUnreadable + saved);
    }
    SaveCount(now);
}

// Clean and OpenDay call this inside their own group, so WriteTogether is entered nested there and
// the day is stored along with the count.
void DailyManager::SaveCount(std::int64_t now) {
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::kDifference, diffloat);
        PlayerPrefs::SetString(PrefKeys::kSysString, Pack(now));
    });
}

void DailyManager::Clean() {
    diffloat = 0;
    Days = 0;
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::kDayOffer, Days);
        SaveCount(engine::DeviceClock::NowSeconds());
    });
    for (engine::Image* mark : {Day1, Day2, Day3, Day4, Day5})
        if (mark) mark->color = kUnclaimed;
}

// Both limits are strict on the low side: 80000 is refused, 80001 and 159998 pay, 159999 is
// refused. The count grows only at the start and the quit, so time spent in a running session does
// not open the reward until a later start.
void DailyManager::OpenDay() {
    if (diffloat <= kOpensAbove || diffloat > kClosesAbove) return;
    Days += 1;
    diffloat = 0;
    CoinManager* coins = IfStarted(Managers::Coin);
    // Days has already been raised, so the first claim looks up day 1 and pays 30. From day 6 the
    // pay is 0: the day is still stored, but no coins are added and the panel stays closed.
    const int pay = CoinsForDay(Days);
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::kDayOffer, Days);
        SaveCount(engine::DeviceClock::NowSeconds());
        if (pay > 0 && coins) coins->AddCoins(pay);
    });
    if (pay > 0 && OpenReward) OpenReward->SetActive(true);
}

void DailyManager::Close() {
    if (OpenReward) OpenReward->SetActive(false);
}

// With Days at 3, the first three marks are painted claimed and the other two unclaimed. Above 6,
// all five are unclaimed.
void DailyManager::PaintMarks() {
    if (Days == 6 || Days < 0) return;
    const std::array<engine::Image*, 5> marks{Day1, Day2, Day3, Day4, Day5};
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->color = Days <= 5 && static_cast<int>(i) < Days ? kClaimed : kUnclaimed;
}

const engine::MethodTable& DailyManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DailyManager>()
                                                 .Add("OpenDay", &DailyManager::OpenDay)
                                                 .Add("Close", &DailyManager::Close)
                                                 .Add("Clean", &DailyManager::Clean);
    return table;
}
