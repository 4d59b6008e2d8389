#pragma once
#include "engine/platform/HostActivity.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A host activity without a phone. It records every call, in order, and
//  - in automatic mode answers as a phone on which adverts are always available:
//      "prikaziContinue"           -> "nastaviContinueIzAS" ("")  to "Loading"
//      "ImaLiVideoReward"          -> "IzAS_statusRewardVideo" ("1") to "Ads"
//      "ShowRewardVide0" (P)       -> "IzAS_OdgledaoVideo" (P)    to "Ads"
//      "ShowBanner"                -> "Banerce" ("")              to "Ads"
//    (the answers are posted to HostAnswers, whichever of Call, CallInt or CallBool
//    carried the method), and the query "GetCurrentNativeBrightnes" gives 128, a
//    phone's screen at half brightness, unless an answer is set for it;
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

    explicit StandInHost(Mode mode = Mode::Automatic);

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    int CallInt(const std::string& method, const std::vector<std::string>& args) override;
    bool CallBool(const std::string& method, const std::vector<std::string>& args) override;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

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
    std::vector<RecordedCall> calls_;
    std::size_t taken_ = 0;
    std::set<std::string> failing_;
    std::map<std::string, int> intAnswers_;
    std::map<std::string, bool> boolAnswers_;
};

} // namespace engine
