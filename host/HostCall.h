#pragma once
#include <string>
#include <vector>

// The game's calls into the phone's host activity, by method name with text arguments
// (the names and fixed arguments are in HostProtocol.h). Calls are made only on the device
// (elsewhere they do nothing and report false, or give the off-device value); a failing
// call throws engine::HostError to its caller.
class HostCall {
public:
    static bool Call(const std::string& method, const std::vector<std::string>& args = {""});
    // The same, on any platform (the picture shares of the colouring book).
    static void CallAlways(const std::string& method, const std::vector<std::string>& args);
    static int CallInt(const std::string& method, const std::vector<std::string>& args, int offDevice = 0);
    static bool CallBool(const std::string& method, const std::vector<std::string>& args, bool offDevice = false);
};
