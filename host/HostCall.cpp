#include "host/HostCall.h"

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"

using engine::Application;
using engine::HostActivity;

// Each call takes the handle of the current activity for that one call; the handle goes
// when the call returns or throws, and the error goes on to the caller.

bool HostCall::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!Application::isDevice()) return false;
    CallAlways(method, args);
    return true;
}

void HostCall::CallAlways(const std::string& method, const std::vector<std::string>& args) {
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    activity->Call(method, args);
}

int HostCall::CallInt(const std::string& method, const std::vector<std::string>& args, int offDevice) {
    if (!Application::isDevice()) return offDevice;
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    return activity->CallInt(method, args);
}

bool HostCall::CallBool(const std::string& method, const std::vector<std::string>& args, bool offDevice) {
    if (!Application::isDevice()) return offDevice;
    const std::shared_ptr<HostActivity> activity = HostActivity::Current();
    return activity->CallBool(method, args);
}
