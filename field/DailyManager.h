#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

// The five-day reward streak. The count ("difference") is the seconds since the last claim
// or reset by the device clock: each start of the house after the tutorial, and the quit, add
// the seconds since the time saved in "sysString" and save the count with "sysString" = now
// together, so no second counts twice (a return from a mini-game, a killed process) and a
// clock set back lowers the count. A count of 80,001 to 159,998 lets the daily button pay the
// next day's coins and start again; a start that finds it above 160,000 ends the streak.
// Days past the fifth pay nothing; the marks are repainted at each start.
//
// "sysString" keeps its form: the decimal text of a packed UTC date-time (100-nanosecond ticks
// since 0001-01-01 in the low 62 bits, bit 62 set). A missing one adds nothing; one that is
// not that form adds nothing and logs "daily reward time unreadable: <text>". The count
// saturates at the limits of an int.
class DailyManager : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void Init();
    void OpenDay();
    void Close();
    void Clean();
    // The quit step: the seconds since the saved time are counted.
    void Quit();
    const engine::MethodTable& Methods() const override;

    // The packed form of a UTC time given in whole seconds since 1970-01-01, and back.
    static std::string Pack(std::int64_t epochSeconds);
    static std::optional<std::int64_t> Unpack(std::string_view text);
    static int CoinsForDay(int day);

    engine::GameObject* OpenReward = nullptr;
    std::int64_t currentDate = 0;  // when this start was counted, seconds since 1970
    std::int64_t oldDate = 0;      // not read
    engine::Image* Day1 = nullptr;
    engine::Image* Day2 = nullptr;
    engine::Image* Day3 = nullptr;
    engine::Image* Day4 = nullptr;
    engine::Image* Day5 = nullptr;
    std::int64_t difference = 0;   // seconds added at this start
    std::int64_t difference1 = 0;  // seconds added at the quit
    int diffloat = 0;              // the count
    int Days = 0;                  // the days claimed in this streak

    static constexpr int kOpensAbove = 80000;
    static constexpr int kClosesAbove = 159998;
    static constexpr int kResetAbove = 160000;
    static constexpr engine::Color kClaimed{0, 255, 55, 255};
    static constexpr engine::Color kUnclaimed{255, 255, 255, 255};

private:
    // Adds the seconds since the saved time and saves the count with the time now.
    void Count();
    void SaveCount(std::int64_t now);
    void PaintMarks();
};
