/*
 * Holds invokes as a list stamped with due time, frame and sequence number, from which Run calls
 * those that are due. Cancelling only flags an entry, and the end of Run erases it, so entries
 * don't shift when a called method cancels one in the middle of the loop.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* owner, const std::string& name, double delay, double rate) {
    if (!owner->Methods().Has(name)) {
        Log::Warning("Invoke: " + owner->name() + " has no method " + name);
        return;
    }
    // A negative delay counts as 0, yet the first call still comes in a later frame, since Run
    // skips entries registered in the current one.
    entries_.push_back(Entry{owner, name, Time::timeAsDouble() + std::max(0.0, delay), rate,
                             Time::frameCount(), nextSeq_++, false});
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.name == name; });
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

void InvokeScheduler::Run() {
    const double now = Time::timeAsDouble() + Time::kEpsilon;
    const std::int64_t frame = Time::frameCount();
    std::vector<std::uint64_t> due;
    std::vector<std::pair<double, std::uint64_t>> order;
    for (const Entry& e : entries_)
        if (!e.cancelled && e.frameRegistered < frame && e.due <= now) order.emplace_back(e.due, e.seq);
    std::sort(order.begin(), order.end());
    for (const auto& [when, seq] : order) {
        // Looked up again by number, because a method called earlier in the loop may have grown
        // the vector or cancelled this entry.
        auto it = std::find_if(entries_.begin(), entries_.end(), [seq = seq](const Entry& e) { return e.seq == seq; });
        if (it == entries_.end() || it->cancelled) continue;
        Behaviour* owner = it->owner;
        const std::string name = it->name;
        if (it->rate < 0) {
            // Flagged before the call, so inside the method this invoke no longer counts as
            // pending and a new one made there survives.
            it->cancelled = true;
        } else {
            // A repeating invoke with no positive rate runs once per frame.
            it->due = it->rate > 0 ? it->due + it->rate : now;
            // Stepping from the old due time avoids drift: due 1.0 with rate 0.5, run at 1.2, is
            // next due at 1.5. An entry runs at most once per frame, so missed repeats are caught
            // up one by one.
            it->frameRegistered = frame;
        }
        const MethodTable::Entry* m = owner->Methods().Find(name);
        if (!m) continue;
        if (m->kind == MethodTable::Kind::Method) {
            Guard(*owner, name.c_str(), [&] { m->call(*owner, MethodArg{}); });
        } else {
            owner->StartCoroutine(name);
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

} // namespace engine
