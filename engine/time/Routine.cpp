/*
 * Passes control between nested routines and records in the task what it is waiting for. The
 * task's current handle follows the innermost routine: down to the child on an await, back to the
 * parent when the child ends.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    // With no parent, control returns to whoever resumed the routine.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    RoutineTask* task = RoutineScheduler::Current();
    child.promise().continuation = parent;
    child.promise().task = task;
    if (task) task->current = child;
    // Returning the child's handle starts it at once, within the same resume.
    return child;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineTask* t = RoutineScheduler::Current();
    if (!t) return;  // awaited outside the scheduler: never resumed
    t->current = h;
    t->wait = kind;
    t->predicate = std::move(predicate);
    t->frameRegistered = Time::frameCount();
    t->fixedRegistered = Time::fixedStepCount();
    // At game time 2.0, Seconds(1.5) gives a wakeAt of 3.5.
    if (kind == WaitKind::Seconds) t->wakeAt = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) t->wakeAt = Time::unscaledTimeAsDouble() + seconds;
}

} // namespace engine
