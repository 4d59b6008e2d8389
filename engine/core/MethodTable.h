#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/MethodArg.h"
#include "engine/time/Routine.h"

namespace engine {

class Behaviour;

// The operations of one behaviour class that other code reaches by name: scene
// bindings, buttons, animation events, host answers, Invoke, and routines started by
// name. Each method takes no argument or one (int, float, bool or text); a by-name call's
// argument is converted to that type.
//
//   const MethodTable& Loading::Methods() const {
//       static const MethodTable table = MethodTable::Of<Loading>(Behaviour::Methods())
//           .Add("OpenScene", &Loading::OpenScene)
//           .AddRoutine("Check", &Loading::Check);
//       return table;
//   }
class MethodTable {
public:
    enum class Kind { Method, Routine };
    struct Entry {
        Kind kind = Kind::Method;
        std::function<void(Behaviour&, const MethodArg&)> call;     // Kind::Method
        std::function<Routine(Behaviour&, const MethodArg&)> start;  // Kind::Routine
    };

    MethodTable() = default;
    // A table for class T that starts with the entries of its base class.
    template <class T>
    static MethodTable Of(const MethodTable& base = Empty()) {
        MethodTable t = base;
        return t;
    }
    static const MethodTable& Empty();

    template <class T, class R>
    MethodTable& Add(std::string name, R (T::*fn)()) {
        entries_[std::move(name)] = Entry{Kind::Method, [fn](Behaviour& b, const MethodArg&) { (Self<T>(b).*fn)(); }, {}};
        return *this;
    }
    template <class T, class R, class P>
    MethodTable& Add(std::string name, R (T::*fn)(P)) {
        const std::string label = name;
        entries_[std::move(name)] = Entry{
            Kind::Method, [fn, label](Behaviour& b, const MethodArg& a) { (Self<T>(b).*fn)(Convert<P>(a, label)); }, {}};
        return *this;
    }
    // Class operations (static members) are reached by name the same way.
    template <class R>
    MethodTable& Add(std::string name, R (*fn)()) {
        entries_[std::move(name)] = Entry{Kind::Method, [fn](Behaviour&, const MethodArg&) { fn(); }, {}};
        return *this;
    }
    template <class R, class P>
    MethodTable& Add(std::string name, R (*fn)(P)) {
        const std::string label = name;
        entries_[std::move(name)] =
            Entry{Kind::Method, [fn, label](Behaviour&, const MethodArg& a) { fn(Convert<P>(a, label)); }, {}};
        return *this;
    }
    // A method of T made by the table itself, for operations that differ only in data (a
    // sound per name, say).
    template <class T>
    MethodTable& AddCall(std::string name, std::function<void(T&)> fn) {
        entries_[std::move(name)] = Entry{Kind::Method, [fn = std::move(fn)](Behaviour& b, const MethodArg&) { fn(Self<T>(b)); }, {}};
        return *this;
    }
    template <class T>
    MethodTable& AddRoutine(std::string name, Routine (T::*fn)()) {
        entries_[std::move(name)] = Entry{Kind::Routine, {}, [fn](Behaviour& b, const MethodArg&) { return (Self<T>(b).*fn)(); }};
        return *this;
    }
    template <class T, class P>
    MethodTable& AddRoutine(std::string name, Routine (T::*fn)(P)) {
        const std::string label = name;
        entries_[std::move(name)] = Entry{
            Kind::Routine, {}, [fn, label](Behaviour& b, const MethodArg& a) { return (Self<T>(b).*fn)(Convert<P>(a, label)); }};
        return *this;
    }

    const Entry* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return entries_.size(); }

    // Logs that `arg` could not be read as the parameter of `method`.
    static void LogBadArgument(const std::string& method, const MethodArg& arg, const char* type);

private:
    template <class T>
    static T& Self(Behaviour& b) {
        return static_cast<T&>(b);
    }
    template <class P>
    static std::decay_t<P> Convert(const MethodArg& a, const std::string& method) {
        using D = std::decay_t<P>;
        if constexpr (std::is_same_v<D, int>) {
            auto v = ArgToInt(a);
            if (!v) LogBadArgument(method, a, "int");
            return v.value_or(0);
        } else if constexpr (std::is_same_v<D, float>) {
            auto v = ArgToFloat(a);
            if (!v) LogBadArgument(method, a, "float");
            return v.value_or(0.f);
        } else if constexpr (std::is_same_v<D, bool>) {
            auto v = ArgToBool(a);
            if (!v) LogBadArgument(method, a, "bool");
            return v.value_or(false);
        } else {
            static_assert(std::is_same_v<D, std::string>, "by-name methods take int, float, bool or text");
            return ArgToString(a);
        }
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

} // namespace engine
