#include "host/HostCall.h"

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostError.h"
#include "host/HostProtocol.h"

using engine::Application;
using engine::HostActivity;

namespace {

constexpr const char* kLogFailedStart = "host call ";
constexpr const char* kLogFailed = " failed: ";
constexpr const char* kLogGoingOn = "; going on without it";

// The told methods that already failed on the host in use; a new host starts afresh.
struct FailedTold {
    std::weak_ptr<HostActivity> host;
    std::set<std::string> methods;
};

FailedTold& failedTold() {
    static FailedTold f;
    return f;
}

// Logs a failure; true when the caller may go on as if the host had taken the call.
bool Failed(const std::shared_ptr<HostActivity>& host, const std::string& method, const engine::HostError& e) {
    if (!HostProtocol::IsTold(method)) {
        engine::Log::Error(kLogFailedStart + method + kLogFailed + e.what());
        return false;
    }
    FailedTold& f = failedTold();
    if (f.host.lock() != host) {
        f.host = host;
        f.methods.clear();
    }
    if (f.methods.insert(method).second)
        engine::Log::Error(kLogFailedStart + method + kLogFailed + e.what() + kLogGoingOn);
    return true;
}

} // namespace

// Each call takes the handle of the current activity for that one call; the handle goes
// when the call returns or fails.

bool HostCall::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!Application::isDevice()) return false;
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    try {
        activity->Call(method, args);
        return true;
    } catch (const engine::HostError& e) {
        return Failed(activity, method, e);
    }
}

int HostCall::CallInt(const std::string& method, const std::vector<std::string>& args, int offDevice) {
    if (!Application::isDevice()) return offDevice;
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    try {
        return activity->CallInt(method, args);
    } catch (const engine::HostError& e) {
        Failed(activity, method, e);
        return offDevice;
    }
}

bool HostCall::CallBool(const std::string& method, const std::vector<std::string>& args, bool offDevice) {
    if (!Application::isDevice()) return offDevice;
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    try {
        return activity->CallBool(method, args);
    } catch (const engine::HostError& e) {
        Failed(activity, method, e);
        return offDevice;
    }
}
