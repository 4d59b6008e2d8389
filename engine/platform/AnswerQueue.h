#pragma once
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Answers from outside the engine's thread on their way in: the phone's host activity
// and its store answer from threads of their own, the game hears them on the engine's
// thread. Each answer is posted (from any thread) and handed over by Deliver, which the
// frame loop calls at the start of each frame, oldest first. An answer posted while the
// queue is being handed over waits for the next delivery. An answer may name its owner:
// when the owner goes it forgets its answers, those of the delivery under way included.
template <class T>
class AnswerQueue {
public:
    void Post(T answer, const void* owner = nullptr) {
        std::lock_guard lock(mutex_);
        pending_.push_back(Entry{owner, std::move(answer)});
    }

    // Hands each answer posted so far to `deliver`; one an owner forgot meanwhile is skipped.
    template <class F>
    void Deliver(F&& deliver) {
        std::vector<Entry> batch;
        {
            std::lock_guard lock(mutex_);
            batch = std::exchange(pending_, {});
            delivering_ = &batch;
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            T answer;
            {
                std::lock_guard lock(mutex_);
                if (batch[i].forgotten) continue;
                answer = std::move(batch[i].answer);
            }
            deliver(answer);
        }
        std::lock_guard lock(mutex_);
        delivering_ = nullptr;
    }

    // The answers not handed over yet, oldest first; the queue is empty afterwards.
    std::vector<T> TakeAll() {
        std::lock_guard lock(mutex_);
        std::vector<T> out;
        for (Entry& e : pending_) out.push_back(std::move(e.answer));
        pending_.clear();
        return out;
    }

    std::size_t Pending() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }

    void Forget(const void* owner) {
        std::lock_guard lock(mutex_);
        std::erase_if(pending_, [owner](const Entry& e) { return e.owner == owner; });
        if (delivering_)
            for (Entry& e : *delivering_)
                if (e.owner == owner) e.forgotten = true;
    }

private:
    struct Entry {
        const void* owner = nullptr;
        T answer;
        bool forgotten = false;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> pending_;
    std::vector<Entry>* delivering_ = nullptr;  // the batch being handed over (engine thread)
};

} // namespace engine
