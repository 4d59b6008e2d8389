/*
 * Checks reading from the read-only data folder and reading, writing, listing and deleting in the
 * writable one. Both are pointed at subfolders of a temporary folder, and files are mostly
 * prepared and inspected directly on disk, so that a fault in the code under test cannot hide
 * itself. Failures come back as an empty optional, false or an empty list, and the exact log lines
 * are part of what is checked.
 */
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::DataFolders;
using engine::Log;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // The two folders are siblings, so "../" from either one lands in the temporary folder, where
    // a test can look for stray files. The writable folder is not created here.
    void SetUp() override {
        readOnly = temp.path() / "data";
        writable = temp.path() / "saves";
        fs::create_directories(readOnly / "Languages");
        DataFolders::SetReadOnly(readOnly);
        DataFolders::SetWritable(writable);
        Log::Clear();
    }
    // Drops both overrides, so that later tests do not use paths inside this test's temporary
    // folder.
    void TearDown() override { DataFolders::ResetForTests(); }

    void Put(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Gives an empty string for a file that cannot be opened, so compare it with text that is not
    // empty.
    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Lists bare names of files and folders, one level deep. The folder must exist, or the
    // iterator throws.
    static std::set<std::string> Names(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    TempFolder temp;
    fs::path readOnly;
    fs::path writable;
};

TEST_F(ResourcesTest, ReadsTextBytesAndJsonFromTheReadOnlyFolder) {
    // The length is given because the text contains a zero byte; without it the string would end
    // after "a".
    const std::string raw("a\0b\xff\n", 5);
    Put(readOnly / "Languages/en.txt", raw);
    Put(readOnly / "Items.json", R"({"items":[{"id":3,"name":"Ball"}]})");

    EXPECT_EQ(Resources::ReadText("Languages/en.txt"), raw);
    EXPECT_EQ(Resources::ReadBytes("Languages/en.txt"), std::vector<std::uint8_t>({'a', 0, 'b', 0xff, '\n'}));
    const auto json = Resources::ReadJson("Items.json");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["items"][0]["name"], "Ball");
    EXPECT_TRUE(Resources::Exists("Items.json"));
    // Exists accepts folders, although reading one as a resource fails.
    EXPECT_TRUE(Resources::Exists("Languages"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, EmptyFileIsTextButNotJson) {
    Put(readOnly / "Empty.json", "");
    // An optional holding an empty string, which is not the same as the empty optional of a
    // missing file.
    EXPECT_EQ(Resources::ReadText("Empty.json"), std::string());
    EXPECT_FALSE(Resources::ReadJson("Empty.json").has_value());
    ASSERT_EQ(Log::Lines().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // line begins with the text.
    EXPECT_EQ(Log::Lines()[0].rfind("resource malformed: Empty.json: ", 0), 0u) << Log::Lines()[0];
}

TEST_F(ResourcesTest, MissingResourceIsLoggedOnceAndGivesNothing) {
    EXPECT_FALSE(Resources::ReadText("Items.json").has_value());
    EXPECT_FALSE(Resources::ReadBytes("Languages").has_value()) << "a folder is not a resource";
    EXPECT_FALSE(Resources::ReadJson("Levels/level9.json").has_value());
    EXPECT_FALSE(Resources::Exists("Items.json"));
    // Three lines for four calls: each failed read logs one, and Exists logs none.
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"resource missing: Items.json", "resource missing: Languages",
                                                       "resource missing: Levels/level9.json"}));
}

TEST_F(ResourcesTest, MalformedJsonLogsTheParserMessage) {
    Put(readOnly / "Items.json", R"({"items": [1, 2,}")");
    EXPECT_FALSE(Resources::ReadJson("Items.json").has_value());
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string& line = Log::Lines()[0];
    EXPECT_EQ(line.rfind("resource malformed: Items.json: ", 0), 0u) << line;
    EXPECT_NE(line.find("parse error"), std::string::npos) << line;
    EXPECT_NE(line.find("line 1"), std::string::npos) << "says where: " << line;
}

TEST_F(ResourcesTest, PathsOutsideTheFoldersAreRejectedNotRead) {
    // The file really exists, so the read below can only fail because of its path.
    Put(temp.path() / "secret.txt", "s");
    EXPECT_FALSE(Resources::ReadText("../secret.txt").has_value());
    EXPECT_FALSE(Resources::Exists("../secret.txt"));
    EXPECT_FALSE(Resources::WriteFileAtomic("../escaped.txt", "x"));
    EXPECT_FALSE(fs::exists(temp.path() / "escaped.txt"));
    // One line each for the read, the Exists call and the write.
    EXPECT_EQ(Log::Count("path rejected: ../"), 3u);
    EXPECT_FALSE(Log::Contains("resource missing"));
}

TEST_F(ResourcesTest, AtomicWriteCreatesAndReplacesAndReadsBack) {
    // The subfolder does not exist yet, so the write has to create it.
    ASSERT_TRUE(Resources::WriteFileAtomic("Colouring/picture3.bin", "first version"));
    // Shorter than the first content, so a leftover tail would show.
    ASSERT_TRUE(Resources::WriteFileAtomic("Colouring/picture3.bin", "second"));
    EXPECT_EQ(Slurp(writable / "Colouring/picture3.bin"), "second");

    const std::vector<std::uint8_t> bytes{0, 1, 2, 250};
    ASSERT_TRUE(Resources::WriteFileAtomic("save.dat", bytes));
    // ReadFile looks in the writable folder, while ReadText and ReadBytes look in the read-only
    // one.
    EXPECT_EQ(Resources::ReadFile("save.dat"), bytes);
    EXPECT_TRUE(Resources::FileExists("save.dat"));

    EXPECT_EQ(Names(writable), (std::set<std::string>{"Colouring", "save.dat"})) << "no temporary files left";
    EXPECT_EQ(Names(writable / "Colouring"), (std::set<std::string>{"picture3.bin"}));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, FailedRenameLeavesTheOldContentAndNoTemporaryFile) {
    // The target is a folder, so the final rename cannot happen.
    Put(writable / "save.dat" / "kept.txt", "old");
    // A temporary file left beside the target would show up as an extra name.
    const auto before = Names(writable);

    EXPECT_FALSE(Resources::WriteFileAtomic("save.dat", "new"));

    EXPECT_EQ(Names(writable), before);
    EXPECT_EQ(Slurp(writable / "save.dat" / "kept.txt"), "old");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].rfind("write failed: save.dat: ", 0), 0u) << Log::Lines()[0];
}

TEST_F(ResourcesTest, ReadingAFileNotSavedYetIsLogged) {
    // Asking whether a file exists logs nothing; the single line expected below comes from
    // ReadFile.
    EXPECT_FALSE(Resources::FileExists("save.dat"));
    EXPECT_FALSE(Resources::ReadFile("save.dat").has_value());
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{"file missing: save.dat"});
}

TEST_F(ResourcesTest, ListingGivesTheFilesOfAFolderWithTheirWriteTimesAndNoFolders) {
    Put(writable / "b.png", "b");
    Put(writable / "a.png", "a");
    Put(writable / "undoStack" / "0.png", "0");
    // Simply an hour ago, despite the name: far enough from the moment of writing to show that the
    // entry carries the file's own time.
    const auto noon = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(writable / "b.png", noon);

    const std::vector<Resources::FileEntry> files = Resources::ListFiles();
    ASSERT_EQ(files.size(), 2u);
    // Sorted by name, although b.png was written first.
    EXPECT_EQ(files[0].name, "a.png");
    EXPECT_EQ(files[1].name, "b.png");
    EXPECT_EQ(files[1].lastWriteTime, noon);
    ASSERT_EQ(Resources::ListFiles("undoStack").size(), 1u);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(Resources::ListFiles("not there").empty());
    EXPECT_TRUE(Resources::ListFiles("../..").empty()) << "outside the folder";
}

TEST_F(ResourcesTest, DeletingRemovesASavedFileButNeverAFolder) {
    Put(writable / "gone.png", "x");
    Put(writable / "folder" / "kept.png", "y");
    EXPECT_TRUE(Resources::DeleteFile("gone.png"));
    EXPECT_FALSE(fs::exists(writable / "gone.png"));
    // The aim is that the file is gone, so a missing one counts as success and logs nothing.
    EXPECT_TRUE(Resources::DeleteFile("gone.png")) << "already gone";
    EXPECT_TRUE(Log::Lines().empty());

    // The folder has a file in it, which must survive the refused call.
    EXPECT_FALSE(Resources::DeleteFile("folder"));
    EXPECT_TRUE(fs::exists(writable / "folder" / "kept.png"));
    EXPECT_TRUE(Log::Contains("delete failed: folder: "));
}

} // namespace
