#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

class DatabaseManager;

// Local notifications for the host to show later: messages queue by their delay in
// seconds, and the sending picks the nearest one beyond `timeThreshold` with one of its
// catalogue texts at random. Nothing in the game queues any yet.
//
// Log lines: "notification not sent: nothing queued beyond <threshold> s",
// "notification not sent: no texts for <key>" (the queue is emptied either way).
class NotificationManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    std::int64_t timeThreshold = 15;
    // The catalogue whose "notification" section holds the texts of each message key.
    const DatabaseManager* catalogue = nullptr;

    // Adds the message unless its delay is queued already.
    void QueueNotification(std::int64_t delay, const std::string& message);
    void SendQueuedNotification();
    // Host "SandNotification" with the delay in decimal, "-" and the text.
    void SandNotification(std::int64_t delay, const std::string& message);
    const std::map<std::int64_t, std::string>& queued() const { return _notifications; }

private:
    std::map<std::int64_t, std::string> _notifications;
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
