// A level-up whose writes cannot reach the preferences file (another program holds the lock,
// the disk is full): it lands whole or not at all, and no restart pays it twice.
#include "LevelHouseFixture.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "support/SmallDisk.h"

using engine::Log;
using engine::PlayerPrefs;

namespace leveltest {
namespace {

class LevelUpSaving : public House {
protected:
    void TearDown() override {
        Unlock();
        House::TearDown();
        PlayerPrefs::Close();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    // The preferences in a file of their own in `folder` (a fresh one when none is given).
    void UseFile(std::filesystem::path folder = {}) {
        if (folder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-saving-XXXXXX").string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            folder = folder_ = pattern;
        }
        path_ = (folder / "prefs.db").string();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    }
    // The app killed and started again over what reached the file.
    void RestartFromTheFile() {
        engine().Reset();
        Play::NeSwipe = false;
        PlayerPrefs::Close();
        PlayerPrefs::Open(path_);
        OpenHouse();
    }
    void Lock() {
        ASSERT_EQ(sqlite3_open(path_.c_str(), &other_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        if (!other_) return;
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other_);
        other_ = nullptr;
    }

    std::string path_;

private:
    std::filesystem::path folder_;
    sqlite3* other_ = nullptr;
};

// Level 1 with 100 coins, nine points of the ten the level-up needs; the tenth comes while
// another connection holds the file's write lock. Either the lock goes before the next
// write, which then takes the whole level-up to the file, or it outlasts the app, and the
// level-up is lost whole and made again after the restart. Either way level 2 pays 5 coins once.
TEST_F(LevelUpSaving, ALockHeldAcrossALevelUpNeverPaysItTwice) {
    for (const bool lockGoesFirst : {true, false}) {
        SCOPED_TRACE(lockGoesFirst ? "the lock goes before the next write" : "the lock outlasts the app");
        UseFile();
        OpenHouse();
        Points(9);
        Lock();
        Points(1);
        EXPECT_EQ(level->level(), 2) << "the game goes on with the level it paid";
        EXPECT_EQ(coins->value, 105);
        EXPECT_TRUE(Log::Contains("could not save"));
        if (lockGoesFirst) {
            Unlock();
            Points(1);
        }
        RestartFromTheFile();
        Unlock();
        if (!lockGoesFirst) {
            EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevel, 1), 1);
            EXPECT_EQ(PrefCoins(), 100);
            EXPECT_FLOAT_EQ(PrefXp(), 9.f);
            Points(1);
            RestartFromTheFile();
        }
        EXPECT_EQ(PrefLevel(), 2);
        EXPECT_EQ(PrefCoins(), 105);
        EXPECT_EQ(coins->value, 105);
        engine().Reset();
        PlayerPrefs::Close();
    }
}

// The same with a disk that has no byte left: nothing of the level-up lands until space is
// free again, and then all of it does.
TEST_F(LevelUpSaving, AFullDiskAcrossALevelUpNeverPaysItTwice) {
    testkit::SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here (" << disk.why() << "); the full-disk case is not run";
    UseFile(disk.path());
    OpenHouse();
    Points(9);
    PlayerPrefs::Save();  // the journal emptied: every new write needs new space
    disk.Fill();
    Points(1);
    EXPECT_TRUE(Log::Contains("could not save"));
    EXPECT_GT(PlayerPrefs::store().unsavedCount(), 0u);
    disk.Free();
    Points(1);
    EXPECT_EQ(PlayerPrefs::store().unsavedCount(), 0u);
    RestartFromTheFile();
    EXPECT_EQ(PrefLevel(), 2);
    EXPECT_EQ(PrefCoins(), 105);
    EXPECT_FLOAT_EQ(PrefXp(), 1.f);
    engine().Reset();
    PlayerPrefs::Close();
}

} // namespace
} // namespace leveltest
