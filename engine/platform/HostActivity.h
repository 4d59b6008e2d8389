#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The phone's native host activity, reached by method name with text arguments. It answers
// later, if at all, through HostAnswers (by-name messages to a named object on the next
// frame); the int and bool queries answer at once.
//
// Every call may throw HostError; nothing else is thrown for a failed call. Callers check
// Application::isDevice() before calling at all.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual int CallInt(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual bool CallBool(const std::string& method, const std::vector<std::string>& args) = 0;

    // The host in use. Until one is set this is a StandInHost in automatic mode, so a call
    // never goes nowhere.
    static std::shared_ptr<HostActivity> Current();
    // Setting nullptr goes back to a fresh automatic stand-in.
    static void SetCurrent(std::shared_ptr<HostActivity> host);
};

} // namespace engine
