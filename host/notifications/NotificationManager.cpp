/*
 * Keeps messages in a map sorted by delay and passes at most one to the host per send, after
 * swapping its key for a catalogue text.
 */
#include "host/notifications/NotificationManager.h"

#include <vector>

#include "base/DatabaseManager.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"

namespace {
constexpr const char* kNothingQueued = "notification not sent: nothing queued beyond ";
constexpr const char* kNoTexts = "notification not sent: no texts for ";
}

void NotificationManager::Startup() {
    _notifications.clear();
    status_ = ManagerStatus::Started;
}

void NotificationManager::QueueNotification(std::int64_t delay, const std::string& message) {
    _notifications.emplace(delay, message);
}

void NotificationManager::SendQueuedNotification() {
    // The bound is strict: with the threshold at 15, queued delays of 10, 15 and 40 give 40, since
    // exactly 15 does not count.
    const auto next = _notifications.upper_bound(timeThreshold);
    if (next == _notifications.end()) {
        engine::Log::Info(kNothingQueued + std::to_string(timeThreshold) + " s");
    } else {
        // Without a catalogue the list is empty and ends in the same log line as a key without
        // texts.
        const std::vector<std::string> texts =
            catalogue ? catalogue->GetStringValue(DatabaseManager::kNotification, next->second) : std::vector<std::string>{};
        if (texts.empty())
            engine::Log::Info(kNoTexts + next->second);
        else
            SandNotification(next->first, texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))]);
    }
    // Messages that were not picked go too, so a later send needs new ones queued first.
    _notifications.clear();
}

void NotificationManager::SandNotification(std::int64_t delay, const std::string& message) {
    HostCall::Call(HostProtocol::kSandNotification, HostProtocol::SandNotificationArgs(delay, message));
}
