#pragma once
#include "engine/platform/HostActivity.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A host activity without a phone. It records every call, in order, and
//  - in automatic mode answers as it was told the game's phone would (AutomaticAnswers:
//    the game hands them over): a call may post a by-name message to HostAnswers,
//    whichever of Call, CallInt or CallBool carried the method, and a query may give a
//    number, unless an answer is set for it (SetIntAnswer);
//  - in manual mode only records, and a test or the driver posts the answers itself.
// A method set to fail throws HostError, after being recorded and before any answer.
// CallInt and CallBool return the answer set for the method, else 0 and false.
class StandInHost : public HostActivity {
public:
    enum class Mode { Automatic, Manual };

    struct RecordedCall {
        std::string method;
        std::vector<std::string> args;
        bool operator==(const RecordedCall&) const = default;
    };

    // In automatic mode, a call of `call` posts the by-name message `answer` to `object`,
    // with `arg`, or with the call's first argument ("" when it has none) when `arg` is none.
    struct AutomaticAnswer {
        std::string call;
        std::string object;
        std::string answer;
        std::optional<std::string> arg;
    };

    struct AutomaticAnswers {
        std::vector<AutomaticAnswer> messages;
        std::map<std::string, int> ints;  // what CallInt of that method gives
    };

    explicit StandInHost(Mode mode = Mode::Automatic, AutomaticAnswers answers = {});

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    int CallInt(const std::string& method, const std::vector<std::string>& args) override;
    bool CallBool(const std::string& method, const std::vector<std::string>& args) override;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    // Replaces the answers automatic mode gives.
    void SetAutomaticAnswers(AutomaticAnswers answers) { answers_ = std::move(answers); }

    // Every call since construction, oldest first.
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The calls since the previous TakeCalls().
    std::vector<RecordedCall> TakeCalls();

    void FailCalls(const std::string& method, bool fail);
    void SetIntAnswer(const std::string& method, int value);
    void SetBoolAnswer(const std::string& method, bool value);

private:
    void Record(const std::string& method, const std::vector<std::string>& args);
    void AnswerAutomatically(const std::string& method, const std::vector<std::string>& args);

    Mode mode_;
    AutomaticAnswers answers_;
    std::vector<RecordedCall> calls_;
    std::size_t taken_ = 0;
    std::set<std::string> failing_;
    std::map<std::string, int> intAnswers_;
    std::map<std::string, bool> boolAnswers_;
};

} // namespace engine
