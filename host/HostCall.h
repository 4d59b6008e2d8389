#pragma once
#include <string>
#include <vector>

// The game's calls into the phone's host activity, by method name with text arguments
// (the names, fixed arguments and kinds are in HostProtocol.h). Calls are made only on the
// device; off it they do nothing and report false, or give the off-device value. Nothing
// here throws: the host's failures stop at this door.
//
// A failing told call (nothing waits for its answer) is logged once per method for the
// host in use, and reported as taken, so the game goes on as if the host had it. A failing
// awaited call is logged and reported to the caller: false, or the off-device value of a
// query.
//
// Log lines:
//   "host call <method> failed: <error>; going on without it"   a told call, once per method
//   "host call <method> failed: <error>"                         an awaited call, every time
class HostCall {
public:
    // True when the host took the call (a failed told call counts as taken).
    static bool Call(const std::string& method, const std::vector<std::string>& args = {""});
    static int CallInt(const std::string& method, const std::vector<std::string>& args, int offDevice = 0);
    static bool CallBool(const std::string& method, const std::vector<std::string>& args, bool offDevice = false);
};
