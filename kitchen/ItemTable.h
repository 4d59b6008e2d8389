#pragma once
#include <functional>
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

    ItemTable() = default;
    // The places point into the index, so a table is not copied.
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;

    // The identifiers in place order.
    std::vector<std::string> Keys() const;
    std::vector<Entry> Entries() const;
    std::size_t size() const { return index_.size(); }
    bool Contains(const std::string& id) const { return index_.count(id) != 0; }
    int Count(const std::string& id) const;  // 0 when absent
    void Set(const std::string& id, int count);
    // One unit more; an identifier not yet held comes in with count 1.
    void Add(const std::string& id);
    // `count` units more, never past 2147483647; an identifier not yet held comes in with it.
    void Add(const std::string& id, int count);
    // One unit less, not below 0; false when the identifier is not held. The entry stays.
    bool Remove(const std::string& id);
    // Removes the identifier and frees its place.
    void Erase(const std::string& id);
    // Removes every identifier whose count is 0, in place order.
    void EraseEmpty();
    void Clear();

    std::string Write() const;
    // The same string for entries given in order.
    static std::string Write(const std::vector<Entry>& entries);
    // What an identifier read from a saved string stands for (the food inventory gives a
    // catalogue food's own spelling); empty: the identifier as it is written.
    using Naming = std::function<std::string(const std::string& id)>;

    // The reading rules: an empty text leaves the table as it is; otherwise the table is
    // rebuilt from the pieces between the "*", a stored 0 loads as 1, and a last identifier
    // without a count is dropped. What the saved string cannot mean is logged, with the
    // preference `key` it came from:
    //   "inventory entry skipped: <key>: <id>*<count>"    an identifier that is empty or
    //                                                     holds no digit: not kept
    //   "inventory count taken as 1: <key>: <id>*<count>" a count that is not a whole
    //                                                     number from 0 to 2147483647
    //   "inventory entry repeated: <key>: <id>"           an identifier met again (after
    //                                                     `naming`): its count is added
    //                                                     to the first entry's
    void Read(std::string_view text, std::string_view key = {}, const Naming& naming = {});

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
