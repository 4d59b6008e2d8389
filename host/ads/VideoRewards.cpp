/*
 * Checks whether a watched video may be paid in the house, and logs the reason when it may not.
 */
#include "host/ads/VideoRewards.h"

#include "base/IGameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace VideoRewards {
namespace {
constexpr const char* kLogOutsideHouse = "video reward outside the house: ";
constexpr const char* kLogNoManager = "video reward without its manager: ";
} // namespace

void LogOutsideHouse(const std::string& position) { engine::Log::Info(kLogOutsideHouse + position); }

void LogWithoutManager(const std::string& position) { engine::Log::Info(kLogNoManager + position); }

bool Payable(const std::string& position, std::initializer_list<const IGameManager*> managers) {
    // The scene is checked first, so a reward outside the house is not reported as a missing
    // manager.
    if (engine::SceneManager::GetActiveScene().buildIndex != SceneIndex::kHouse) {
        LogOutsideHouse(position);
        return false;
    }
    // A null manager counts as not started. The first failure ends the check with one log line.
    for (const IGameManager* m : managers)
        if (!m || m->status() != ManagerStatus::Started) {
            LogWithoutManager(position);
            return false;
        }
    return true;
}

} // namespace VideoRewards
