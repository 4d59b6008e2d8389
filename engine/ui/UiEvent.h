#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

// The listeners of a UI control's event (a button's click, a toggle's or slider's new
// value). A listener is a function, or a method reached by name on a target object: it
// goes to every behaviour of the target that has the name, as SendMessage does, with the
// argument given when it was added, or else with the event's own value (when that is an
// int, float, bool or text). Listeners run in the order they were added; one added or
// removed while the event runs takes effect from the next run.
//
// Log lines:
//   "UI event: no target for <method>"            added with no target object
//   "UI event: target of <method> is gone"        the target was destroyed
//   "UI event: no behaviour on <object> has <method>"
//   "UI event: error in a listener: <what>"       a listener threw; the others still run
template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

public:
    using Callback = std::function<void(Args...)>;

    // Each returns an id for RemoveListener (0 when nothing was added).
    int AddListener(Callback fn) {
        if (!fn) return 0;
        Listener l;
        l.fn = std::move(fn);
        return Add(std::move(l));
    }
    int AddListener(GameObject* target, std::string method) { return AddByName(target, std::move(method), std::nullopt); }
    int AddListener(GameObject* target, std::string method, MethodArg arg) {
        return AddByName(target, std::move(method), std::move(arg));
    }
    void RemoveListener(int id) { std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> run = listeners_;
        for (const Listener& l : run) {
            try {
                if (l.fn)
                    l.fn(args...);
                else
                    CallByName(l, args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("UI event: error in a listener: ") + e.what());
            } catch (...) {
                Log::Error("UI event: error in a listener");
            }
        }
    }

    // After Instantiate: by-name targets inside the copied template move to their copies.
    void Remap(const CloneMap& map) {
        for (Listener& l : listeners_) {
            if (l.fn || !l.target) continue;
            GameObject* mapped = map.Map(l.target);
            if (mapped == l.target) continue;
            l.target = mapped;
            l.alive = mapped->lifetime();
        }
    }

private:
    struct Listener {
        int id = 0;
        Callback fn;
        GameObject* target = nullptr;
        std::weak_ptr<int> alive;
        std::string method;
        std::optional<MethodArg> arg;
    };

    int Add(Listener l) {
        l.id = nextId_++;
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    int AddByName(GameObject* target, std::string method, std::optional<MethodArg> arg) {
        if (!target) {
            Log::Warning("UI event: no target for " + method);
            return 0;
        }
        Listener l;
        l.target = target;
        l.alive = target->lifetime();
        l.method = std::move(method);
        l.arg = std::move(arg);
        return Add(std::move(l));
    }

    template <class T>
    static MethodArg ToArg(const T& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, int> || std::is_same_v<D, float> || std::is_same_v<D, bool> ||
                      std::is_same_v<D, std::string>)
            return MethodArg(v);
        else
            return MethodArg{};
    }
    static void CallByName(const Listener& l, const Args&... args) {
        if (l.alive.expired() || l.target->destroyed()) {
            Log::Warning("UI event: target of " + l.method + " is gone");
            return;
        }
        MethodArg a;
        if (l.arg)
            a = *l.arg;
        else if constexpr (sizeof...(Args) == 1)
            a = (ToArg(args), ...);
        if (l.target->SendMessage(l.method, a) == 0)
            Log::Warning("UI event: no behaviour on " + l.target->name() + " has " + l.method);
    }

    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace engine
