/*
 * Runs coroutine tasks in a cycle: run, suspend on a wait, and resume when one of the phase
 * methods finds that wait due. Start and the phases all go through Resume, which makes the task
 * current so that the waits in its body land on it. Stopping only sets a flag; Reap then takes
 * flagged tasks out of both containers and destroys their frames, except those still running.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
RoutineTask* g_current = nullptr;
std::uint64_t g_seq = 1;

// Restores the previous task rather than null, because a routine may start another: once the inner
// one suspends, the outer one must be current again.
struct CurrentScope {
    RoutineTask* saved;
    explicit CurrentScope(RoutineTask* t) : saved(g_current) { g_current = t; }
    ~CurrentScope() { g_current = saved; }
};
} // namespace

RoutineTask* RoutineScheduler::Current() { return g_current; }

RoutineId RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    // Ids begin at 1, so 0 can stand for a routine that never started.
    if (!routine.valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    RoutineTask& t = *task;
    t.id = nextId_++;
    t.owner = owner;
    t.name = std::move(name);
    t.top = std::move(routine);
    // This pointer and the one in byId_ survive growth of tasks_, since each task has its own heap
    // allocation.
    t.top.handle().promise().task = &t;
    t.current = t.top.handle();
    byId_[t.id] = &t;
    tasks_.push_back(std::move(task));
    const RoutineId id = t.id;
    // The body runs up to its first wait before Start returns; the task is registered by then, so
    // it can already be stopped.
    Resume(t);
    return id;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    if (t.stopped) return;
    // Cleared before running, so a routine that suspends without setting a new wait matches no
    // phase.
    t.wait = WaitKind::None;
    t.predicate = nullptr;
    t.seq = g_seq++;
    t.running = true;
    {
        CurrentScope scope(&t);
        t.current.resume();
    }
    t.running = false;
    // Renumbered on suspension, which breaks ties in RunFramePhase. With g_seq at 1, A takes 1 and
    // starts B, which takes 2 and 3; A then gets 4 and sorts after B.
    t.seq = g_seq++;
    if (t.top.handle().done()) Finish(t);
    if (t.stopped) needsReap_ = true;
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (auto err = t.top.handle().promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        const std::string who = t.owner && !t.owner->destroyed() ? t.owner->name() : std::string("?");
        Log::Error("routine " + (t.name.empty() ? std::string("(unnamed)") : t.name) + " on " + who + " ended with an error: " + what);
    }
    t.stopped = true;
    needsReap_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    it->second->stopped = true;
    needsReap_ = true;
    // A routine that stops itself is left for a later Reap, as its frame is still executing.
    if (!it->second->running) Reap();
}

void RoutineScheduler::StopByName(const Behaviour* owner, const std::string& name) {
    bool any = false;
    for (auto& t : tasks_)
        if (!t->stopped && t->owner == owner && t->name == name) {
            t->stopped = true;
            any = true;
        }
    if (any) {
        needsReap_ = true;
        Reap();
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    bool any = false;
    for (auto& t : tasks_)
        if (!t->stopped && t->owner == owner) {
            t->stopped = true;
            any = true;
        }
    if (any) {
        needsReap_ = true;
        Reap();
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped;
}

int RoutineScheduler::CountByName(const Behaviour* owner, const std::string& name) const {
    int n = 0;
    for (const auto& t : tasks_)
        if (!t->stopped && t->owner == owner && t->name == name) ++n;
    return n;
}

std::size_t RoutineScheduler::size() const {
    std::size_t n = 0;
    for (const auto& t : tasks_)
        if (!t->stopped) ++n;
    return n;
}

// Frames of routines that are running right now cannot be destroyed; they are reaped
// once they are suspended again.
void RoutineScheduler::Reap() {
    if (!needsReap_) return;
    needsReap_ = false;
    for (const auto& t : tasks_)
        if (t->running) {
            needsReap_ = true;
            break;
        }
    // Dead tasks leave both containers before their frames go, so a nested Stop from a destructor
    // finds consistent lists. The stable partition keeps survivors in start order, which the
    // end-of-frame and fixed-step phases follow.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    auto keep = std::stable_partition(tasks_.begin(), tasks_.end(),
                                      [](const auto& t) { return !t->stopped || t->running; });
    for (auto it = keep; it != tasks_.end(); ++it) {
        byId_.erase((*it)->id);
        dead.push_back(std::move(*it));
    }
    tasks_.erase(keep, tasks_.end());
    // Destroying a frame runs the destructors of its locals; those may stop routines too.
    dead.clear();
}

bool RoutineScheduler::Ready(const RoutineTask& t, double& key) const {
    if (t.stopped || t.running) return false;
    const std::int64_t frame = Time::frameCount();
    switch (t.wait) {
    case WaitKind::NextFrame:
        // Sorts as due at the previous frame's time, ahead of timers that expired since: at time
        // 1.00 with delta 0.02 the key is 0.98, before a timer with wakeAt 0.99.
        key = Time::timeAsDouble() - Time::deltaTime();
        return t.frameRegistered < frame;
    case WaitKind::Seconds:
        key = t.wakeAt;
        // A wait registered this frame is not due until a later one, even for zero seconds. With
        // the tolerance, wakeAt 1.0 is already due at 0.999995.
        return t.frameRegistered < frame && Time::timeAsDouble() + Time::kEpsilon >= t.wakeAt;
    case WaitKind::RealSeconds:
        key = Time::timeAsDouble() - Time::deltaTime();
        return t.frameRegistered < frame && Time::unscaledTimeAsDouble() + Time::kEpsilon >= t.wakeAt;
    case WaitKind::Until:
        key = Time::timeAsDouble() - Time::deltaTime();
        return t.frameRegistered < frame && t.predicate && t.predicate();
    default:
        return false;
    }
}

void RoutineScheduler::RunFramePhase() {
    struct ReadyTask {
        double key;
        std::uint64_t seq;
        RoutineId id;
    };
    std::vector<ReadyTask> ready;
    // Index loop: predicates may start routines, which appends to tasks_.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        double key = 0;
        RoutineTask& t = *tasks_[i];
        if (Ready(t, key)) ready.push_back({key, t.seq, t.id});
    }
    std::sort(ready.begin(), ready.end(), [](const ReadyTask& a, const ReadyTask& b) {
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });
    for (const ReadyTask& r : ready) {
        // Looked up by id again, since a routine resumed earlier in this loop may have stopped and
        // reaped this one.
        auto it = byId_.find(r.id);
        if (it == byId_.end() || it->second->stopped) continue;
        Resume(*it->second);
    }
    Reap();
}

void RoutineScheduler::RunEndOfFrame() {
    // Ids are gathered first because resuming can append to tasks_, and a routine that waits for
    // the end of frame again must not run twice in one pass.
    std::vector<RoutineId> ready;
    for (const auto& t : tasks_)
        if (!t->stopped && !t->running && t->wait == WaitKind::EndOfFrame) ready.push_back(t->id);
    for (RoutineId id : ready) {
        auto it = byId_.find(id);
        if (it != byId_.end() && !it->second->stopped) Resume(*it->second);
    }
    Reap();
}

void RoutineScheduler::RunFixedStep() {
    std::vector<RoutineId> ready;
    const std::int64_t step = Time::fixedStepCount();
    // A wait registered during step 5 is due once the step count reaches 6.
    for (const auto& t : tasks_)
        if (!t->stopped && !t->running && t->wait == WaitKind::NextFixedStep && t->fixedRegistered < step)
            ready.push_back(t->id);
    for (RoutineId id : ready) {
        auto it = byId_.find(id);
        if (it != byId_.end() && !it->second->stopped) Resume(*it->second);
    }
    Reap();
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks_) t->stopped = true;
    needsReap_ = true;
    Reap();
}

} // namespace engine
