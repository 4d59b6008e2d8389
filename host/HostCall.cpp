#include "host/HostCall.h"

#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"

using engine::Application;
using engine::HostActivity;

bool HostCall::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!Application::isDevice()) return false;
    HostActivity::Current()->Call(method, args);
    return true;
}

void HostCall::CallAlways(const std::string& method, const std::vector<std::string>& args) {
    HostActivity::Current()->Call(method, args);
}

int HostCall::CallInt(const std::string& method, const std::vector<std::string>& args, int offDevice) {
    if (!Application::isDevice()) return offDevice;
    return HostActivity::Current()->CallInt(method, args);
}

bool HostCall::CallBool(const std::string& method, const std::vector<std::string>& args, bool offDevice) {
    if (!Application::isDevice()) return offDevice;
    return HostActivity::Current()->CallBool(method, args);
}
