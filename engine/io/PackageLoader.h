#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A named asset of a package: its kind (what the game builds from it) and its data.
struct PackageAsset {
    std::string package;
    std::string name;
    std::string kind;
    nlohmann::json data;
};

// A load that finishes in a later frame than the one it was asked for in, as a package
// read from storage would. Routines wait for it with Until([r] { return r->isDone(); }).
class PackageRequest {
public:
    PackageRequest();
    virtual ~PackageRequest() = default;
    bool isDone() const;

private:
    std::int64_t frame_;
};

// A package asset asked for by name and kind; `asset` stays empty when the package or the
// asset is missing or malformed (the loader logs which).
class AssetRequest : public PackageRequest {
public:
    std::shared_ptr<const PackageAsset> asset;
};

// Packages of assets shipped with the game: a manifest under a base folder lists them,
// and each asset is loaded by package, name and kind, asynchronously.
class PackageLoader {
public:
    virtual ~PackageLoader() = default;
    // Reads the manifest under `baseFolder` (relative to the read-only data folder).
    virtual std::shared_ptr<PackageRequest> Initialize(const std::string& baseFolder) = 0;
    // The packages the manifest lists, in its order; empty before Initialize or without one.
    virtual std::vector<std::string> GetAllPackageNames() const = 0;
    virtual std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& package, const std::string& assetName,
                                                         const std::string& kind) = 0;
};

} // namespace engine
