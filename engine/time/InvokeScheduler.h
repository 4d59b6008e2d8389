#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

// Calls behaviours' methods by name after a delay of game time, once or repeatedly.
// Invokes go on while the behaviour is disabled or its object hidden, and end with
// CancelInvoke or when the behaviour is destroyed.
class InvokeScheduler {
public:
    void Add(Behaviour* owner, const std::string& name, double delay, double rate);
    void Cancel(const Behaviour* owner, const std::string& name);
    void CancelAll(const Behaviour* owner);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    bool IsInvoking(const Behaviour* owner) const;
    // Calls every due invoke in order of due time, then of request.
    void Run();
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Behaviour* owner;
        std::string name;
        double due;
        double rate;  // < 0: once
        std::int64_t frameRegistered;
        std::uint64_t seq;
        bool cancelled;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 1;
};

} // namespace engine
