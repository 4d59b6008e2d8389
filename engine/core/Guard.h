#pragma once
#include <functional>

namespace engine {

class Behaviour;

// Runs one handler of a behaviour (a frame step, a message, a pointer or contact callback,
// an animation hook...). An exception is logged as "error in <handler> of <behaviour>: <what>"
// and ends only that handler; the frame and every other behaviour go on.
void Guard(Behaviour& b, const char* handler, const std::function<void()>& fn);

} // namespace engine
