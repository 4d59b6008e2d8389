/*
 * Keeps item counts under string identifiers in a fixed order and turns them into one saved string
 * and back. The index owns each identifier and count, the place list points at the index's
 * elements to give the order, and the freed list names the holes in it; the three must change
 * together. Both Add forms go through Set, the one way a new entry comes in. Listing skips the
 * holes, so writing a table and reading it back closes them.
 */
#include "kitchen/ItemTable.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/Currency.h"
#include "engine/core/Log.h"

namespace {
constexpr char kSeparator = '*';
constexpr const char* kLogSkipped = "inventory entry skipped: ";
constexpr const char* kLogTakenAsOne = "inventory count taken as 1: ";
constexpr const char* kLogRepeated = "inventory entry repeated: ";

void LogEntry(const char* what, std::string_view key, std::string_view id, std::string_view count) {
    std::string line = what;
    line.append(key).append(": ").append(id).append(1, kSeparator).append(count);
    engine::Log::Warning(line);
}

bool HasDigit(std::string_view id) {
    return std::any_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A count as saved: a whole number from 0 to the largest int, digits only.
std::optional<int> SavedCount(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so "12x" is caught by the end test;
    // "-0" would parse as 0 and is caught by its sign.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-') return std::nullopt;
    return n;
}
} // namespace

std::vector<std::string> ItemTable::Keys() const {
    std::vector<std::string> out;
    out.reserve(index_.size());
    for (const auto* p : places_)
        if (p) out.push_back(p->first);
    return out;
}

std::vector<ItemTable::Entry> ItemTable::Entries() const {
    std::vector<Entry> out;
    out.reserve(index_.size());
    for (const auto* p : places_)
        if (p) out.push_back(Entry{p->first, p->second.count});
    return out;
}

int ItemTable::Count(const std::string& id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? 0 : it->second.count;
}

void ItemTable::Set(const std::string& id, int count) {
    // The place is chosen first because the new element stores it; when the identifier is already
    // held, the choice goes unused. After places 1 and then 0 of three are erased, new identifiers
    // get 0, then 1.
    const std::size_t free = freed_.empty() ? places_.size() : freed_.back();
    const auto [it, added] = index_.try_emplace(id, Held{free, count});
    if (!added) {
        it->second.count = count;
        return;
    }
    if (free == places_.size()) {
        places_.push_back(&*it);
    } else {
        freed_.pop_back();
        places_[free] = &*it;
    }
}

void ItemTable::Add(const std::string& id) { Add(id, 1); }

void ItemTable::Add(const std::string& id, int count) {
    Set(id, Currency::Add(Count(id), std::max(count, 0)));
}

bool ItemTable::Remove(const std::string& id) {
    const auto it = index_.find(id);
    if (it == index_.end()) return false;
    if (it->second.count > 0) --it->second.count;
    return true;
}

void ItemTable::Erase(const std::string& id) {
    const auto it = index_.find(id);
    if (it == index_.end()) return;
    // The place is read through the iterator, so both lists are updated before the element goes;
    // its pointer would otherwise dangle.
    places_[it->second.place] = nullptr;
    freed_.push_back(it->second.place);
    index_.erase(it);
}

void ItemTable::EraseEmpty() {
    // The loop walks a copy, because Erase empties places and destroys the stored identifiers.
    for (const Entry& e : Entries())
        if (e.count == 0) Erase(e.id);
}

void ItemTable::Clear() {
    places_.clear();
    index_.clear();
    // A leftover freed place would make Set write past the emptied place list.
    freed_.clear();
}

std::string ItemTable::Write() const { return Write(Entries()); }

std::string ItemTable::Write(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries) {
        out += e.id;
        out += kSeparator;
        out += std::to_string(e.count);
        out += kSeparator;
    }
    return out;
}

void ItemTable::Read(std::string_view text, std::string_view key, const Naming& naming) {
    if (text.empty()) return;
    Clear();
    const auto entries = static_cast<std::size_t>(std::count(text.begin(), text.end(), kSeparator) / 2);
    places_.reserve(entries);
    index_.reserve(entries);
    // Pieces between the separators (empty ones kept), taken two at a time: identifier,
    // count. A last piece without its pair (the empty piece after the last separator, or an
    // identifier with no count) is dropped.
    std::size_t at = 0;
    // For "a1*2*b2*0*" the first round takes "a1" and "2" and moves on to position 5; the second
    // takes "b2" with 0, kept as 1; the third finds no separator and stops.
    for (;;) {
        const std::size_t idEnd = text.find(kSeparator, at);
        if (idEnd == std::string_view::npos) break;
        const std::size_t countEnd = text.find(kSeparator, idEnd + 1);
        const std::string_view id = text.substr(at, idEnd - at);
        const std::string_view count = text.substr(idEnd + 1, countEnd == std::string_view::npos
                                                                  ? std::string_view::npos
                                                                  : countEnd - idEnd - 1);
        if (id.empty() || !HasDigit(id)) {
            LogEntry(kLogSkipped, key, id, count);
        } else {
            std::optional<int> n = SavedCount(count);
            if (!n) LogEntry(kLogTakenAsOne, key, id, count);
            const std::string name = naming ? naming(std::string(id)) : std::string(id);
            if (Contains(name)) {
                std::string line = kLogRepeated;
                engine::Log::Warning(line.append(key).append(": ").append(name));
            }
            // Adding instead of setting sums repeats: "a1*2*a1*3*" ends as one entry with 5.
            Add(name, n && *n != 0 ? *n : 1);
        }
        if (countEnd == std::string_view::npos) break;
        at = countEnd + 1;
    }
}
