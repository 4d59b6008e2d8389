/*
 * Checks the loader that reads a manifest of package names and then one JSON descriptor for each
 * package asked for. Tests write these files under "Packs" in a temporary folder, which the
 * fixture makes the read-only data folder, and call Initialize before asking for assets. Failures
 * give a request without an asset and a log line saying why.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/DirectoryPackageLoader.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PackageLoaderTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataFolders::SetReadOnly(folder_.path());
    }
    // Undoes SetUp in reverse: an empty path drops the override before the base class cleans up.
    void TearDown() override {
        DataFolders::SetReadOnly({});
        EngineTest::TearDown();
    }
    // Package names contain slashes, so the folders in between have to be created first.
    void Write(const std::string& rel, const std::string& text) {
        const auto path = folder_.path() / "Packs" / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Name and kind are put between quotes without escaping, while data is inserted as it is and
    // must be JSON itself.
    static std::string Asset(const std::string& name, const std::string& kind, const std::string& data) {
        return R"({"assets": [{"name": ")" + name + R"(", "kind": ")" + kind + R"(", "data": )" + data + "}]}";
    }
    TempFolder folder_;
};

TEST_F(PackageLoaderTest, ManifestListsPackagesAndAssetsArriveInALaterFrame) {
    Write("manifest.json", R"({"packages": ["characters/a", "themes/b"]})");
    Write("characters/a.json", Asset("character", "Character", R"({"characterName": "A"})"));
    DirectoryPackageLoader loader;
    // The slash at the end is optional; the other tests leave it out.
    auto init = loader.Initialize("Packs/");
    EXPECT_FALSE(init->isDone());
    // The names can be read before the operation is done. The second package has no descriptor,
    // yet nothing is logged, because listing does not open the packages.
    EXPECT_EQ(loader.GetAllPackageNames(), (std::vector<std::string>{"characters/a", "themes/b"}));
    auto request = loader.LoadAssetAsync("characters/a", "character", "Character");
    EXPECT_FALSE(request->isDone());
    // A single frame completes both operations.
    Frame();
    EXPECT_TRUE(init->isDone());
    EXPECT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset);
    EXPECT_EQ(request->asset->data["characterName"], "A");
    EXPECT_EQ(request->asset->package, "characters/a");
    EXPECT_TRUE(Log::Lines().empty());
}

// One way for a package to fail, and the log line that must explain it.
struct Broken {
    const char* label;
    std::string package;     // asked for
    std::string descriptor;  // written for it ("" writes nothing)
    std::string line;
};

TEST_F(PackageLoaderTest, ABrokenPackageIsLoggedAndTheOthersLoad) {
    const Broken cases[] = {
        {"missing", "p/missing", "", "package missing: p/missing (Packs/p/missing.json)"},
        {"not JSON", "p/text", "{ assets: ", "package malformed: p/text: not JSON"},
        {"no asset list", "p/empty", "{}", "package malformed: p/empty: no \"assets\" list"},
        {"asset without a kind", "p/nokind", R"({"assets": [{"name": "character", "data": {}}]})",
         "package malformed: p/nokind: an asset needs a \"name\", a \"kind\" and \"data\""},
        {"other kind", "p/kind", Asset("character", "ThemeData", "{}"), "package p/kind: no asset character of kind Character"},
        {"not in the manifest", "p/stray", Asset("character", "Character", "{}"), "package p/stray: not in the manifest"},
        {"leaving the folder", "../../outside", "", "path rejected: Packs/../../outside.json"},
    };
    // The list is left open here; the loop adds the other names and the closing brackets come when
    // it is written.
    std::string manifest = R"({"packages": ["p/good")";
    // The stray package gets a descriptor but no manifest entry, so only the manifest check can
    // refuse it. The path that leaves the folder is listed, which shows that a manifest entry does
    // not excuse a bad path.
    for (const Broken& c : cases)
        if (std::string(c.label) != "not in the manifest") manifest += ", \"" + c.package + "\"";
    Write("manifest.json", manifest + "]}");
    Write("p/good.json", Asset("character", "Character", "{}"));
    for (const Broken& c : cases)
        if (!c.descriptor.empty()) Write(c.package + ".json", c.descriptor);

    DirectoryPackageLoader loader;
    loader.Initialize("Packs");
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, a line logged by an earlier case could satisfy the check.
        Log::Clear();
        EXPECT_FALSE(loader.LoadAssetAsync(c.package, "character", "Character")->asset);
        EXPECT_TRUE(Log::Contains(c.line)) << (Log::Lines().empty() ? "" : Log::Lines().back());
    }
    Log::Clear();
    // The asset is there as soon as the request is returned; only isDone waits for a frame.
    EXPECT_TRUE(loader.LoadAssetAsync("p/good", "character", "Character")->asset);
    // A package is read once: asking again logs nothing more.
    EXPECT_FALSE(loader.LoadAssetAsync("p/text", "character", "Character")->asset);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PackageLoaderTest, MissingOrMalformedManifestListsNothing) {
    DirectoryPackageLoader loader;
    loader.Initialize("Packs");
    EXPECT_TRUE(loader.GetAllPackageNames().empty());
    EXPECT_TRUE(Log::Contains("package manifest missing: Packs/manifest.json"));
    // The key exists but holds a string instead of a list. Calling Initialize again on the same
    // loader reads the manifest anew.
    Write("manifest.json", R"({"packages": "all"})");
    loader.Initialize("Packs");
    EXPECT_TRUE(loader.GetAllPackageNames().empty());
    EXPECT_TRUE(Log::Contains("package manifest malformed: Packs/manifest.json: no \"packages\" list"));
}

} // namespace
