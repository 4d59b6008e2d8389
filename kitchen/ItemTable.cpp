#include "kitchen/ItemTable.h"

#include <algorithm>
#include <charconv>

std::vector<std::string> ItemTable::Keys() const {
    std::vector<std::string> out;
    for (const auto& p : places_)
        if (p) out.push_back(p->id);
    return out;
}

std::vector<ItemTable::Entry> ItemTable::Entries() const {
    std::vector<Entry> out;
    for (const auto& p : places_)
        if (p) out.push_back(*p);
    return out;
}

std::size_t ItemTable::size() const {
    return static_cast<std::size_t>(std::count_if(places_.begin(), places_.end(), [](const auto& p) { return p.has_value(); }));
}

bool ItemTable::Contains(const std::string& id) const {
    return std::any_of(places_.begin(), places_.end(), [&](const auto& p) { return p && p->id == id; });
}

int ItemTable::Count(const std::string& id) const {
    for (const auto& p : places_)
        if (p && p->id == id) return p->count;
    return 0;
}

void ItemTable::Set(const std::string& id, int count) {
    for (auto& p : places_)
        if (p && p->id == id) {
            p->count = count;
            return;
        }
    if (!freed_.empty()) {
        const std::size_t at = freed_.back();
        freed_.pop_back();
        places_[at] = Entry{id, count};
    } else {
        places_.push_back(Entry{id, count});
    }
}

void ItemTable::Add(const std::string& id) {
    if (Contains(id))
        Set(id, Count(id) + 1);
    else
        Set(id, 1);
}

bool ItemTable::Remove(const std::string& id) {
    for (auto& p : places_)
        if (p && p->id == id) {
            if (p->count > 0) --p->count;
            return true;
        }
    return false;
}

void ItemTable::Erase(const std::string& id) {
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (places_[i] && places_[i]->id == id) {
            places_[i].reset();
            freed_.push_back(i);
            return;
        }
}

void ItemTable::EraseEmpty() {
    for (const Entry& e : Entries())
        if (e.count == 0) Erase(e.id);
}

void ItemTable::Clear() {
    places_.clear();
    freed_.clear();
}

std::string ItemTable::Write() const {
    std::string out;
    for (const Entry& e : Entries()) out += e.id + "*" + std::to_string(e.count) + "*";
    return out;
}

void ItemTable::Read(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t star = text.find('*', start);
        pieces.push_back(text.substr(start, star == std::string::npos ? std::string::npos : star - start));
        if (star == std::string::npos) break;
        start = star + 1;
    }
    Clear();
    for (std::size_t k = 0; k + 1 < pieces.size(); k += 2) {
        const std::string& count = pieces[k + 1];
        int n = 0;
        auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        if (ec != std::errc() || p != count.data() + count.size()) n = 0;
        Set(pieces[k], n == 0 ? 1 : n);
    }
}
