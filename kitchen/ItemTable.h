#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An inventory: item identifier to count, in places. A new identifier takes the place
// freed most recently (last freed, first reused), otherwise it goes after all others;
// changing a count never moves an entry. Saved as one preference string of
// "<id>*<count>*" per entry in place order. Counts stay within 0 to 2147483647.
class ItemTable {
public:
    struct Entry {
        std::string id;
        int count = 0;
    };

    // The identifiers in place order.
    std::vector<std::string> Keys() const;
    std::vector<Entry> Entries() const;
    std::size_t size() const { return index_.size(); }
    bool Contains(const std::string& id) const { return index_.count(id) != 0; }
    int Count(const std::string& id) const;  // 0 when absent
    void Set(const std::string& id, int count);
    // One unit more; an identifier not yet held comes in with count 1.
    void Add(const std::string& id);
    // One unit less, not below 0; false when the identifier is not held. The entry stays.
    bool Remove(const std::string& id);
    // Removes the identifier and frees its place.
    void Erase(const std::string& id);
    // Removes every identifier whose count is 0, in place order.
    void EraseEmpty();
    void Clear();

    std::string Write() const;
    // The reading rules: an empty text leaves the table as it is; otherwise the table is
    // rebuilt from the pieces between the "*", a stored 0 loads as 1, and a last identifier
    // without a count is dropped. What the saved string cannot mean is logged, with the
    // preference `key` it came from, and not kept:
    //   "inventory entry skipped: <key>: <id>*<count>"    an entry without an identifier
    //   "inventory count taken as 1: <key>: <id>*<count>" a count that is not a whole
    //                                                     number from 0 to 2147483647
    void Read(std::string_view text, std::string_view key = {});

private:
    struct Held {
        std::size_t place = 0;
        int count = 0;
    };
    using Index = std::unordered_map<std::string, Held>;
    // Elements of the index stay where they are as it grows, so a place can point at one.
    std::vector<Index::value_type*> places_;  // none where a place is free
    Index index_;
    std::vector<std::size_t> freed_;  // most recently freed last
};
