/*
 * Checks the static preferences interface that the whole game shares: which store it uses before,
 * between and after calls to Open, OpenInMemory and Close. Values go to one current store, either
 * a database file or memory. When no file was opened, or the file's folder cannot be made, reading
 * and writing go on in memory. Since that store is global, each test closes it at its start and at
 * its end.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;

namespace {

// Part of the log message for use without Open; the tests count it or check that it is absent.
constexpr const char* kNoStoreLine = "no preferences file was opened";

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "player-prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The store is static, so values of an earlier test would still be there; closing also
        // brings back the state of a game that never called Open.
        PlayerPrefs::Close();
        Log::Clear();
    }
    void TearDown() override {
        // Closed before the folder is deleted, so the database does not lose its files while open.
        PlayerPrefs::Close();
        std::error_code ec;
        // The error code overload does not throw for a file that cannot be removed, so the
        // clean-up cannot hide the test's own result.
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(PlayerPrefsTest, WithoutOpenAnInMemoryStoreIsUsedAndLoggedOnce) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 3), 3);
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "Rex");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::store().persistent());
    // Several reads and writes went through the fallback, but the notice is logged only the first
    // time.
    EXPECT_EQ(Log::Count(kNoStoreLine), 1u);
}

TEST_F(PlayerPrefsTest, OpenCreatesFoldersAndValuesOutliveClose) {
    // Neither "deep" nor "er" exists yet, so Open has to make both folders.
    const std::string path = (dir_ / "deep" / "er" / "prefs.db").string();
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(PlayerPrefs::store().path(), path);
    PlayerPrefs::SetInt("level", -4);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Rex \"the dog\"");
    PlayerPrefs::Close();

    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Rex \"the dog\"");
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(Log::Contains(kNoStoreLine));
    // Nothing at all may be logged when a file is opened, used, closed and opened again normally.
    EXPECT_TRUE(Log::Lines().empty()) << ::testing::PrintToString(Log::Lines());
}

TEST_F(PlayerPrefsTest, SaveFlushesTheCurrentStore) {
    ASSERT_TRUE(PlayerPrefs::Open((dir_ / "prefs.db").string()));
    PlayerPrefs::SetInt("coins", 1);
    // A set does not count as a flush; only Save adds to the count, once per call even if nothing
    // changed.
    EXPECT_EQ(PlayerPrefs::flushCount(), 0);
    PlayerPrefs::Save();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::flushCount(), 2);
    // After a flush SQLite's write-ahead log is empty: its content has been moved into the main
    // file.
    EXPECT_EQ(fs::file_size(dir_ / "prefs.db-wal"), 0u);
}

TEST_F(PlayerPrefsTest, OpenInMemoryStartsEmptyEachTime) {
    ASSERT_TRUE(PlayerPrefs::Open((dir_ / "prefs.db").string()));
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 6);
    // Opening in memory a second time gives a new store, so the 6 just written is gone.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::store().persistent());
    // Memory was asked for here, so the notice for a forgotten Open must not appear.
    EXPECT_FALSE(Log::Contains(kNoStoreLine));
    // The file store was closed, not overwritten.
    ASSERT_TRUE(PlayerPrefs::Open((dir_ / "prefs.db").string()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    const fs::path blocker = dir_ / "file";
    // An ordinary file in the place of a folder: nothing can be created below it, whatever rights
    // the user has.
    std::ofstream(blocker) << "not a folder";
    EXPECT_FALSE(PlayerPrefs::Open((blocker / "sub" / "prefs.db").string()));
    EXPECT_TRUE(Log::Contains("cannot create the folder"));
    PlayerPrefs::SetInt("coins", 2);
    // Open returned false, yet the game can go on using its preferences for this run.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
}

} // namespace
