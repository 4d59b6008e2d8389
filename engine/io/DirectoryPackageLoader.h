#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/PackageLoader.h"

namespace engine {

// Packages as text descriptors (JSON) in a folder of the read-only data folder:
//
//   <base>/manifest.json        {"packages": ["characters/jimmy", "themes/day"]}
//   <base>/<package>.json       {"assets": [{"name": "character", "kind": "Character",
//                                            "data": { ... what the game builds ... }}]}
//
// Each package is read once, when an asset of it is first asked for. A missing or
// malformed manifest lists no packages; a missing or malformed package gives none of its
// assets; the other packages load. Log lines:
//   "package manifest missing: <base>/manifest.json"
//   "package manifest malformed: <base>/manifest.json: <reason>"
//   "package missing: <package> (<base>/<package>.json)"
//   "package malformed: <package>: <reason>"
//   "package <package>: no asset <name> of kind <kind>"
//   "package <package>: not in the manifest"
class DirectoryPackageLoader : public PackageLoader {
public:
    std::shared_ptr<PackageRequest> Initialize(const std::string& baseFolder) override;
    std::vector<std::string> GetAllPackageNames() const override { return names_; }
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& package, const std::string& assetName,
                                                 const std::string& kind) override;

    static constexpr const char* kManifestName = "manifest.json";

private:
    using Assets = std::vector<std::shared_ptr<const PackageAsset>>;
    // The package's assets, read on first use; nullopt when it cannot be read.
    const std::optional<Assets>& Package(const std::string& package);

    std::string base_;
    std::vector<std::string> names_;
    std::map<std::string, std::optional<Assets>> packages_;
};

} // namespace engine
