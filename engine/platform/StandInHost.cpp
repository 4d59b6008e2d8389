/*
 * Plays the phone's part by recording calls and giving prepared answers. Call, CallInt and
 * CallBool all go through Record first, which may throw or post messages to HostAnswers; only then
 * do the two queries look up their return value.
 */
#include "engine/platform/StandInHost.h"

#include "engine/platform/HostAnswers.h"
#include "engine/platform/HostError.h"

#include <utility>

namespace engine {

StandInHost::StandInHost(Mode mode, AutomaticAnswers answers)
    : mode_(mode), answers_(std::move(answers)) {}

void StandInHost::Record(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back(RecordedCall{method, args});
    // Thrown after the call is recorded, so a failed call still shows in calls(), but before any
    // message is posted.
    if (failing_.count(method) != 0) throw HostError("host call failed: " + method);
    if (mode_ == Mode::Automatic) AnswerAutomatically(method, args);
}

void StandInHost::AnswerAutomatically(const std::string& method, const std::vector<std::string>& args) {
    // Each matching entry posts, in list order, so one call can cause several messages. For a call
    // with arguments {"a", "b"}, an entry without its own arg sends "a".
    for (const AutomaticAnswer& a : answers_.messages)
        if (a.call == method) HostAnswers::Post(a.object, a.answer, a.arg ? *a.arg : args.empty() ? std::string() : args.front());
}

void StandInHost::Call(const std::string& method, const std::vector<std::string>& args) { Record(method, args); }

int StandInHost::CallInt(const std::string& method, const std::vector<std::string>& args) {
    Record(method, args);
    // A number set by SetIntAnswer wins in both modes; the prepared ones count only in automatic
    // mode.
    if (const auto it = intAnswers_.find(method); it != intAnswers_.end()) return it->second;
    const auto automatic = answers_.ints.find(method);
    return mode_ == Mode::Automatic && automatic != answers_.ints.end() ? automatic->second : 0;
}

bool StandInHost::CallBool(const std::string& method, const std::vector<std::string>& args) {
    Record(method, args);
    // There are no prepared bool answers, so both modes look only here.
    const auto it = boolAnswers_.find(method);
    return it == boolAnswers_.end() ? false : it->second;
}

std::vector<StandInHost::RecordedCall> StandInHost::TakeCalls() {
    // taken_ is an index into calls_, which must therefore never shrink: with 5 calls recorded and
    // 3 taken, the last two are returned.
    std::vector<RecordedCall> out(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
    taken_ = calls_.size();
    return out;
}

void StandInHost::FailCalls(const std::string& method, bool fail) {
    if (fail) failing_.insert(method);
    else failing_.erase(method);
}

void StandInHost::SetIntAnswer(const std::string& method, int value) { intAnswers_[method] = value; }

void StandInHost::SetBoolAnswer(const std::string& method, bool value) { boolAnswers_[method] = value; }

} // namespace engine
