/*
 * Reads typed values out of a JSON object and throws an Error naming the full path of the bad
 * entry. Nested readers made by Child, List and Members extend that path, as in
 * "accessories[1].cost". A fallback stands in only for a missing key: one that is present with the
 * wrong type, null included, still fails. Readers keep a pointer into the JSON rather than a copy,
 * so the document must outlive them.
 */
#include "minigames/action/runner/DescriptorReader.h"

using engine::Vector3;

namespace {
std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
} // namespace

// The message uses where_, because the parameter has already been moved from. Requiring an object
// here is what lets Find search by key without checking.
DescriptorReader::DescriptorReader(const nlohmann::json& json, std::string where) : json_(&json), where_(std::move(where)) {
    if (!json.is_object()) throw Error((where_.empty() ? std::string("descriptor") : where_) + ": needs an object");
}

// Always throws, which is why callers dereference their pointer right after the check.
void DescriptorReader::Fail(const std::string& key, const std::string& what) const {
    throw Error(Join(where_, key) + ": " + what);
}

// The pointer leads into the document itself; null means the key is absent, while a JSON null
// gives a valid pointer.
const nlohmann::json* DescriptorReader::Find(const std::string& key) const {
    auto it = json_->find(key);
    return it == json_->end() ? nullptr : &*it;
}

bool DescriptorReader::Has(const std::string& key) const { return Find(key) != nullptr; }

// Fails for a missing key too, so an optional object needs Has first, as CharacterTemplates::Build
// does for the sounds.
DescriptorReader DescriptorReader::Child(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_object()) Fail(key, "needs an object");
    return DescriptorReader(*j, Join(where_, key));
}

// An empty string counts as missing text and fails.
std::string DescriptorReader::Text(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_string() || j->get<std::string>().empty()) Fail(key, "needs a text");
    return j->get<std::string>();
}

std::string DescriptorReader::Text(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Text(key) : fallback;
}

float DescriptorReader::Number(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_number()) Fail(key, "needs a number");
    return j->get<float>();
}

float DescriptorReader::Number(const std::string& key, float fallback) const { return Has(key) ? Number(key) : fallback; }

int DescriptorReader::Whole(const std::string& key, int fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    // A value written as 2.0 is a floating-point number to the parser and is refused.
    if (!j->is_number_integer()) Fail(key, "needs a whole number");
    return j->get<int>();
}

bool DescriptorReader::Flag(const std::string& key, bool fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_boolean()) Fail(key, "needs true or false");
    return j->get<bool>();
}

// Takes the path as an argument since it is static and has no reader to ask; both Vector and
// Vectors use it.
Vector3 DescriptorReader::ToVector(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw Error(where + ": needs three numbers");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

Vector3 DescriptorReader::Vector(const std::string& key, const Vector3& fallback) const {
    const nlohmann::json* j = Find(key);
    return j ? ToVector(*j, Join(where_, key)) : fallback;
}

engine::Color DescriptorReader::Colour(const std::string& key, const engine::Color& fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_array() || j->size() < 3 || j->size() > 4) Fail(key, "needs three or four numbers");
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_number()) Fail(key, "needs three or four numbers");
        c[i] = (*j)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

std::vector<std::string> DescriptorReader::Texts(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_array()) Fail(key, "needs a list of texts");
    std::vector<std::string> out;
    for (const auto& e : *j) {
        if (!e.is_string() || e.get<std::string>().empty()) Fail(key, "needs a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

// A missing list is simply empty here, whereas Texts and Vectors require theirs.
std::vector<float> DescriptorReader::Numbers(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j) return {};
    if (!j->is_array()) Fail(key, "needs a list of numbers");
    std::vector<float> out;
    for (const auto& e : *j) {
        if (!e.is_number()) Fail(key, "needs a list of numbers");
        out.push_back(e.get<float>());
    }
    return out;
}

std::vector<Vector3> DescriptorReader::Vectors(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_array()) Fail(key, "needs a list of points");
    std::vector<Vector3> out;
    // A bad point is reported under the list's key, without its index.
    for (const auto& e : *j) out.push_back(ToVector(e, Join(where_, key)));
    return out;
}

std::vector<DescriptorReader> DescriptorReader::List(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j) return {};
    if (!j->is_array()) Fail(key, "needs a list");
    std::vector<DescriptorReader> out;
    // The index goes into the path, and the reader's constructor rejects any element that is not
    // an object.
    for (std::size_t i = 0; i < j->size(); ++i) out.emplace_back((*j)[i], Join(where_, key) + "[" + std::to_string(i) + "]");
    return out;
}

// Pairs each key with a reader for its value, which must be an object. nlohmann::json sorts keys
// by default, so the order is alphabetical rather than that of the text.
std::vector<std::pair<std::string, DescriptorReader>> DescriptorReader::Members(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_object()) Fail(key, "needs an object");
    std::vector<std::pair<std::string, DescriptorReader>> out;
    for (auto it = j->begin(); it != j->end(); ++it) out.emplace_back(it.key(), DescriptorReader(it.value(), Join(where_, key) + "." + it.key()));
    return out;
}
