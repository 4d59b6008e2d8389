/*
 * Derives a track seed from the UTC date on construction and hands it to the track manager when a
 * run starts.
 */
#include "minigames/action/runner/SeededRun.h"

#include <ctime>

#include "engine/time/DeviceClock.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/TrackManager.h"

SeededRun::SeededRun() {
    const std::time_t now = static_cast<std::time_t>(engine::DeviceClock::NowSeconds());
    std::tm day{};
    // The division drops the remainder: tm_yday 0 to 5 give seed 0, 6 to 12 give 1.
    gmtime_r(&now, &day);
    // The day of the year counts from 1.
    m_Seed = (day.tm_yday + 1) / k_DaysInAWeek;
}

void SeededRun::OnRunStart(GameState1& state) { state.trackManager->SetTrackSeed(m_Seed); }

bool SeededRun::OnRunEnd(GameState1& state) {
    state.QuitToLoadout();
    return false;
}
