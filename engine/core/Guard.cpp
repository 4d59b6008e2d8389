/*
 * Calls fn in place and turns whatever it throws into one Log::Error line; anything fn changed
 * before throwing stays changed.
 */
#include "engine/core/Guard.h"

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

void Guard(Behaviour& b, const char* handler, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("error in ") + handler + " of " + b.name() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("error in ") + handler + " of " + b.name());
    }
}

} // namespace engine
