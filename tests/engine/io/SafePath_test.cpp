/*
 * Checks the joining of a relative path to a base folder, which must give a path inside the base
 * or nothing at all. Each case runs as its own test on a small real folder tree with symbolic
 * links, because a path that looks harmless as text can still lead out through a link. A rejection
 * must log exactly one line, and a successful join none.
 */
#include "engine/core/Log.h"
#include "engine/io/SafePath.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using engine::Log;
using engine::SafePath;

namespace {

// The label also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct JoinCase {
    const char* label;
    std::string relative;
    std::optional<std::string> expected; // relative to the base; nullopt = rejected
};
// GoogleTest finds this through the type's namespace and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.label; }

// base/           the folder paths are joined to
//   real/file.txt
//   alias     -> real          (inside: allowed)
//   out       -> ../outside    (outside: rejected)
//   near      -> ../basement   (a sibling whose name starts like the base's: rejected)
// outside/secret.txt
// basement/
class SafePathTest : public ::testing::TestWithParam<JoinCase> {
protected:
    void SetUp() override {
        base = temp.path() / "base";
        fs::create_directories(base / "real");
        fs::create_directories(temp.path() / "outside");
        fs::create_directories(temp.path() / "basement");
        std::ofstream(base / "real" / "file.txt") << "x";
        std::ofstream(temp.path() / "outside" / "secret.txt") << "s";
        // Link targets are resolved from the folder that holds the link, so "real" means base/real
        // and "../outside" is a sibling of the base.
        fs::create_directory_symlink("real", base / "alias");
        fs::create_directory_symlink("../outside", base / "out");
        fs::create_directory_symlink("../basement", base / "near");
        Log::Clear();
    }
    TempFolder temp;
    fs::path base;
};

TEST_P(SafePathTest, JoinsInsideAndRejectsEverythingElse) {
    const JoinCase& c = GetParam();
    const auto joined = SafePath::Join(base, c.relative);
    if (c.expected) {
        ASSERT_TRUE(joined.has_value());
        // Joining an empty path would add a slash at the end and compare unequal to the base.
        // Links stay as written: "alias/file.txt" is not turned into "real/file.txt".
        EXPECT_EQ(*joined, c.expected->empty() ? base : base / *c.expected);
        EXPECT_TRUE(Log::Lines().empty());
    } else {
        EXPECT_FALSE(joined.has_value()) << "joined to " << joined->string();
        std::string shown;
        // The log shows a zero byte as a backslash and a 0, so the expected text is built the same
        // way.
        for (char ch : c.relative) shown += ch == '\0' ? std::string("\\0") : std::string(1, ch);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0], "path rejected: " + shown);
    }
}

// "x" and "a" do not exist on disk, so ".." has to be resolved on the text alone. "a/../../b" goes
// down one level and up two, ending beside the base. The zero byte case gives its length, 10 + 1 +
// 4 = 15, because the string would otherwise stop at "Items.json".
INSTANTIATE_TEST_SUITE_P(
    Cases, SafePathTest,
    ::testing::Values(
        JoinCase{"plain", "Items.json", "Items.json"},
        JoinCase{"nested", "Languages/en.json", "Languages/en.json"},
        JoinCase{"dotsResolvedOnText", "./Languages//x/../en.json", "Languages/en.json"},
        JoinCase{"climbsBackToBase", "a/..", ""},
        JoinCase{"symlinkInside", "alias/file.txt", "alias/file.txt"},
        JoinCase{"empty", "", std::nullopt},
        JoinCase{"parent", "..", std::nullopt},
        JoinCase{"parentThenName", "../outside/secret.txt", std::nullopt},
        JoinCase{"climbsOutPastName", "a/../../b", std::nullopt},
        JoinCase{"absolute", "/etc/passwd", std::nullopt},
        JoinCase{"nulByte", std::string("Items.json\0.png", 15), std::nullopt},
        JoinCase{"symlinkOutside", "out/secret.txt", std::nullopt},
        JoinCase{"symlinkOutsideItself", "out", std::nullopt},
        JoinCase{"symlinkToLookalikeSibling", "near/x", std::nullopt}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.label); });

// A folder counts as inside itself and a slash at its end changes nothing, but its parent is
// outside. "/a/basement" begins with the text "/a/base", yet its second name differs.
TEST(SafePathInside, ComparesWholeNamesNotTextPrefixes) {
    EXPECT_TRUE(SafePath::IsInside("/a/base", "/a/base"));
    EXPECT_TRUE(SafePath::IsInside("/a/base/", "/a/base/x"));
    EXPECT_FALSE(SafePath::IsInside("/a/base", "/a/basement/x"));
    EXPECT_FALSE(SafePath::IsInside("/a/base", "/a"));
}

} // namespace
