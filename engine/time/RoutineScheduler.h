#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Behaviour;
using RoutineId = std::uint64_t;

// A started routine: its owner, its name (empty when started from a handle), the
// innermost frame that is waiting and what it waits for.
struct RoutineTask {
    RoutineId id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    Routine top;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::function<bool()> predicate;
    std::int64_t frameRegistered = 0;
    std::int64_t fixedRegistered = 0;
    std::uint64_t seq = 0;
    bool stopped = false;
    bool running = false;
};

// Runs the routines: starts them, resumes the ready ones in the order they became ready,
// and ends them when stopped or when their owner goes.
class RoutineScheduler {
public:
    RoutineId Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(RoutineId id);
    void StopByName(const Behaviour* owner, const std::string& name);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineId id) const;
    int CountByName(const Behaviour* owner, const std::string& name) const;
    std::size_t size() const;

    // Resumes the routines waiting on frames, game or real seconds, or a condition.
    void RunFramePhase();
    void RunEndOfFrame();
    void RunFixedStep();
    void Clear();

    // The routine being run right now (the waits record themselves on it).
    static RoutineTask* Current();

private:
    void Resume(RoutineTask& t);
    void Finish(RoutineTask& t);
    void Reap();
    bool Ready(const RoutineTask& t, double& key) const;

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<RoutineId, RoutineTask*> byId_;
    RoutineId nextId_ = 1;
    bool needsReap_ = false;
};

} // namespace engine
