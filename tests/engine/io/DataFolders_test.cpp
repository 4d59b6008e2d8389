/*
 * Checks how the read-only and writable data folders are chosen: a folder set by the program wins,
 * then environment variables, then a fallback. The choice depends on state shared by the whole
 * process, so the fixture saves and restores it around each test. Tests that change a variable
 * after a folder was asked for call ResetForTests, so that the choice is made anew.
 */
#include "TempFolder.h"
#include "engine/io/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using engine::DataFolders;

namespace {

// Saves the variables the folders depend on and puts them back afterwards.
class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PETHOUSE_DATA", "XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // Unset is kept apart from empty, so that TearDown can remove a variable that was not
            // there before.
            saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        savedName = DataFolders::ApplicationName();
        DataFolders::ResetForTests();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) Set(name, value);
        // The name is restored separately because ResetForTests leaves it alone: the tests below
        // set it once and still see it after a reset.
        DataFolders::SetApplicationName(savedName);
        DataFolders::ResetForTests();
    }
    std::string savedName;
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved;
    TempFolder temp;
};

TEST_F(DataFoldersTest, ReadOnlyComesFromEnvironmentElseSourceData) {
    Set("PETHOUSE_DATA", "/somewhere/data");
    EXPECT_EQ(DataFolders::ReadOnly(), fs::path("/somewhere/data"));

    for (const std::optional<std::string>& unsetOrEmpty : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Set("PETHOUSE_DATA", unsetOrEmpty);
        DataFolders::ResetForTests();
        EXPECT_EQ(DataFolders::ReadOnly(), fs::path(PETHOUSE_SOURCE_DATA));
    }
}

TEST_F(DataFoldersTest, WritableDefaultFollowsXdgThenHomeUnderTheApplicationsName) {
    DataFolders::SetApplicationName("pethouse");
    const fs::path xdg = temp.path() / "xdg";
    const fs::path home = temp.path() / "home";
    struct Case {
        std::optional<std::string> xdgValue;
        fs::path expected;
    };
    // Only an absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to
    // HOME.
    const Case cases[] = {
        {xdg.string(), xdg / "pethouse"},
        {std::nullopt, home / ".local/share/pethouse"},
        {"", home / ".local/share/pethouse"},
        {"relative/xdg", home / ".local/share/pethouse"},
    };
    // HOME points into the temporary folder because Writable creates the folder it returns.
    Set("HOME", home.string());
    for (const Case& c : cases) {
        Set("XDG_DATA_HOME", c.xdgValue);
        DataFolders::ResetForTests();
        EXPECT_EQ(DataFolders::Writable(), c.expected) << c.xdgValue.value_or("(unset)");
        EXPECT_TRUE(fs::is_directory(c.expected)) << "the folder is created on first use";
    }
    DataFolders::SetApplicationName("another");
    Set("XDG_DATA_HOME", xdg.string());
    DataFolders::ResetForTests();
    EXPECT_EQ(DataFolders::Writable(), xdg / "another");
}

TEST_F(DataFoldersTest, SettersOverrideDefaultsAndEmptyGoesBack) {
    Set("PETHOUSE_DATA", "/from/env");
    const fs::path saves = temp.path() / "saves" / "deep";
    DataFolders::SetReadOnly("/given/readonly");
    DataFolders::SetWritable(saves);
    EXPECT_EQ(DataFolders::ReadOnly(), fs::path("/given/readonly"));
    // Setting the folder creates nothing; the first call of Writable does, including missing
    // parents.
    EXPECT_FALSE(fs::exists(saves));
    EXPECT_EQ(DataFolders::Writable(), saves);
    EXPECT_TRUE(fs::is_directory(saves));

    // An empty path removes the override, and the variable set at the top counts again without a
    // reset.
    DataFolders::SetReadOnly("");
    EXPECT_EQ(DataFolders::ReadOnly(), fs::path("/from/env"));
}

} // namespace
