#include "engine/platform/HostAnswers.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<HostAnswers::Answer> pending;
};

Queue& queue() {
    static Queue q;
    return q;
}

} // namespace

void HostAnswers::Post(const std::string& objectName, const std::string& method, const std::string& arg) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(Answer{objectName, method, arg});
}

std::vector<HostAnswers::Answer> HostAnswers::TakeAll() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return std::exchange(q.pending, {});
}

std::size_t HostAnswers::Pending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.pending.size();
}

void HostAnswers::Clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

} // namespace engine
