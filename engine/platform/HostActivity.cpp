/*
 * Holds the process's one host in a function-local static, which starts empty and is filled on the
 * first read.
 */
#include "engine/platform/HostActivity.h"

#include "engine/platform/StandInHost.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<HostActivity>& current() {
    static std::shared_ptr<HostActivity> host;
    return host;
}

} // namespace

std::shared_ptr<HostActivity> HostActivity::Current() {
    auto& host = current();
    if (!host) host = std::make_shared<StandInHost>(StandInHost::Mode::Automatic);
    return host;
}

void HostActivity::SetCurrent(std::shared_ptr<HostActivity> host) { current() = std::move(host); }

} // namespace engine
