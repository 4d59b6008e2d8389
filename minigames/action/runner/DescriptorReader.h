#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Reads the fields of a template descriptor (a package asset's data, the power-up file).
// A field that is missing where it is needed, or of the wrong shape, throws Error naming
// it ("segments.Straight.path: needs a list of at least 2 points").
class DescriptorReader {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    DescriptorReader(const nlohmann::json& json, std::string where);

    // The object under `key` as a reader of its own.
    DescriptorReader Child(const std::string& key) const;
    bool Has(const std::string& key) const;

    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    float Number(const std::string& key) const;
    float Number(const std::string& key, float fallback) const;
    int Whole(const std::string& key, int fallback) const;
    bool Flag(const std::string& key, bool fallback) const;
    engine::Vector3 Vector(const std::string& key, const engine::Vector3& fallback) const;
    engine::Color Colour(const std::string& key, const engine::Color& fallback) const;
    std::vector<std::string> Texts(const std::string& key) const;
    std::vector<float> Numbers(const std::string& key) const;
    std::vector<engine::Vector3> Vectors(const std::string& key) const;
    // The entries of a list of objects, each as a reader.
    std::vector<DescriptorReader> List(const std::string& key) const;
    // The members of an object of objects, by name.
    std::vector<std::pair<std::string, DescriptorReader>> Members(const std::string& key) const;

    const std::string& where() const { return where_; }
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const;

private:
    const nlohmann::json* Find(const std::string& key) const;
    static engine::Vector3 ToVector(const nlohmann::json& j, const std::string& where);

    const nlohmann::json* json_;
    std::string where_;
};
