#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The host's answers on their way into the game (an AnswerQueue). The host (a stand-in,
// the phone, or the driver's `host OBJECT METHOD ARG`) posts each answer as a by-name
// message for a named object; at the start of each frame the frame loop delivers them all,
// so an answer always arrives on the frame after the call that caused it. An answer for an
// object that is not there is logged ("host answer <method> for <object>: no such object").
//
// Posting is safe from any thread: a real host answers from its own.
class HostAnswers {
public:
    struct Answer {
        std::string object;
        std::string method;
        std::string arg;
        bool operator==(const Answer&) const = default;
    };

    static void Post(const std::string& objectName, const std::string& method, const std::string& arg);
    // Sends every answer posted so far, oldest first.
    static void DeliverPending();
    // The pending answers in the order they were posted; the queue is empty afterwards.
    static std::vector<Answer> TakeAll();
    static std::size_t Pending();
    static void Clear();

private:
    HostAnswers() = delete;
};

} // namespace engine
