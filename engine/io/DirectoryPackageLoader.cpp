/*
 * Serves package assets from JSON descriptors read through Resources. Initialize must come first:
 * it sets the base folder and fills the list of names that LoadAssetAsync checks requests against.
 * A listed package is then parsed by Package into packages_, and later requests are answered from
 * there. The files are read during the call itself; the request handed back only reports itself
 * done in a later frame. Failures are logged and show up as an empty list or an empty asset.
 */
#include "engine/io/DirectoryPackageLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// The JSON text at `path`, or the reason it cannot be had ("missing" when there is no file).
std::optional<nlohmann::json> ReadDescriptor(const std::string& path, std::string& reason) {
    // Asked first because ReadText gives the same nullopt for an absent and an unreadable file,
    // and the callers log the two differently.
    if (!Resources::Exists(path)) {
        reason = "missing";
        return std::nullopt;
    }
    auto text = Resources::ReadText(path);
    if (!text) {
        reason = "unreadable";
        return std::nullopt;
    }
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        reason = "not JSON";
        return std::nullopt;
    }
    return json;
}
} // namespace

std::shared_ptr<PackageRequest> DirectoryPackageLoader::Initialize(const std::string& baseFolder) {
    base_ = baseFolder;
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    // A second Initialize starts afresh, so packages read under the former base are not served.
    // Assets already handed out live on through their shared pointers.
    names_.clear();
    packages_.clear();
    const std::string path = base_ + "/" + kManifestName;
    std::string reason;
    auto manifest = ReadDescriptor(path, reason);
    if (!manifest) {
        if (reason == "missing")
            Log::Error("package manifest missing: " + path);
        else
            Log::Error("package manifest malformed: " + path + ": " + reason);
    } else if (!manifest->is_object() || !manifest->contains("packages") || !(*manifest)["packages"].is_array()) {
        Log::Error("package manifest malformed: " + path + ": no \"packages\" list");
    } else {
        for (const auto& entry : (*manifest)["packages"]) {
            if (!entry.is_string() || entry.get<std::string>().empty()) {
                Log::Error("package manifest malformed: " + path + ": a package name that is not a text is skipped");
                continue;
            }
            names_.push_back(entry.get<std::string>());
        }
    }
    // Returned even when the manifest failed, so a waiting routine still goes on; it finds the
    // failure as an empty package list.
    return std::make_shared<PackageRequest>();
}

const std::optional<DirectoryPackageLoader::Assets>& DirectoryPackageLoader::Package(const std::string& package) {
    if (auto it = packages_.find(package); it != packages_.end()) return it->second;
    // Creates an empty entry before anything is read. The early returns below leave it empty, so a
    // failed package is remembered and neither read nor logged again until Initialize clears the
    // map. The reference stays valid as other packages are added, since std::map does not move its
    // elements.
    std::optional<Assets>& slot = packages_[package];
    const std::string path = base_ + "/" + package + ".json";
    std::string reason;
    auto json = ReadDescriptor(path, reason);
    if (!json) {
        if (reason == "missing")
            Log::Error("package missing: " + package + " (" + path + ")");
        else
            Log::Error("package malformed: " + package + ": " + reason);
        return slot;
    }
    if (!json->is_object() || !json->contains("assets") || !(*json)["assets"].is_array()) {
        Log::Error("package malformed: " + package + ": no \"assets\" list");
        return slot;
    }
    // Collected apart and moved into the slot only at the end, so one malformed entry gives up the
    // whole package and not just the assets after it.
    Assets assets;
    for (const auto& a : (*json)["assets"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("kind") || !a["kind"].is_string() ||
            !a.contains("data")) {
            Log::Error("package malformed: " + package + ": an asset needs a \"name\", a \"kind\" and \"data\"");
            return slot;
        }
        auto asset = std::make_shared<PackageAsset>();
        asset->package = package;
        asset->name = a["name"].get<std::string>();
        asset->kind = a["kind"].get<std::string>();
        asset->data = a["data"];
        assets.push_back(std::move(asset));
    }
    slot = std::move(assets);
    return slot;
}

std::shared_ptr<AssetRequest> DirectoryPackageLoader::LoadAssetAsync(const std::string& package, const std::string& assetName,
                                                                     const std::string& kind) {
    auto request = std::make_shared<AssetRequest>();
    // Without Initialize names_ is empty and any request ends here. Unlisted names also get no
    // entry in packages_.
    if (std::find(names_.begin(), names_.end(), package) == names_.end()) {
        Log::Error("package " + package + ": not in the manifest");
        return request;
    }
    const auto& assets = Package(package);
    // Package has logged the reason on the first attempt.
    if (!assets) return request;
    // Name and kind must both match; when two assets share both, the first in the descriptor wins.
    for (const auto& a : *assets)
        if (a->name == assetName && a->kind == kind) {
            request->asset = a;
            return request;
        }
    Log::Error("package " + package + ": no asset " + assetName + " of kind " + kind);
    return request;
}

} // namespace engine
