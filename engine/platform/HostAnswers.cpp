/*
 * Carries host answers to game objects through one static queue shared by the whole process. Post
 * wraps the three texts and queues them, and DeliverPending hands each one to
 * GameObject::SendMessageTo.
 */
#include "engine/platform/HostAnswers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AnswerQueue.h"

namespace engine {
namespace {

AnswerQueue<HostAnswers::Answer>& queue() {
    static AnswerQueue<HostAnswers::Answer> q;
    return q;
}

} // namespace

void HostAnswers::Post(const std::string& objectName, const std::string& method, const std::string& arg) {
    queue().Post(Answer{objectName, method, arg});
}

void HostAnswers::DeliverPending() {
    queue().Deliver([](const Answer& a) {
        // A negative result means no object took the name; the answer is logged and not queued
        // again.
        if (GameObject::SendMessageTo(a.object, a.method, a.arg) < 0)
            Log::Info("host answer " + a.method + " for " + a.object + ": no such object");
    });
}

std::vector<HostAnswers::Answer> HostAnswers::TakeAll() { return queue().TakeAll(); }

std::size_t HostAnswers::Pending() { return queue().Pending(); }

void HostAnswers::Clear() { queue().Clear(); }

} // namespace engine
