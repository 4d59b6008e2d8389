/*
 * Provides name lookup and the shared empty table that Of copies by default. Find needs no
 * temporary std::string, because the map's hash and comparison are transparent.
 */
#include "engine/core/MethodTable.h"

#include "engine/core/Log.h"

namespace engine {

const MethodTable& MethodTable::Empty() {
    static const MethodTable empty;
    return empty;
}

const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void MethodTable::LogBadArgument(const std::string& method, const MethodArg& arg, const char* type) {
    Log::Warning("message " + method + ": argument " + DescribeArg(arg) + " is not a " + type + "; using its zero value");
}

} // namespace engine
