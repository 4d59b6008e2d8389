/*
 * Checks the key and value store on SQLite that keeps preferences: what reaches the file, what
 * survives a kill, a lock or a damaged file, and what is logged on the way. Writes go to the
 * file's write-ahead log at once, while Flush moves that log into the main file. A write that
 * cannot land stays in memory as unsaved and is tried again, together with the others, at the next
 * write or flush. Many tests write, drop the store and open a second one on the same path, because
 * only the second can prove what the file holds. Others use raw SQL, a killed child process or a
 * second connection to bring about states the store would not make itself.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::Log;
using engine::PrefsStore;

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // Fills in the X characters with a name of its own, so tests running at the same time do
        // not share a folder. If it fails, GoogleTest skips the test body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.db").string();
        Log::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Each call makes a new connection to the same path. Used as a temporary, it is closed again
    // at the end of the statement.
    std::unique_ptr<PrefsStore> OpenStore() { return std::make_unique<PrefsStore>(path_); }

    // Finds what the store moved away, in no fixed order. A journal moved along matches the same
    // prefix and is counted as a file of its own.
    std::vector<fs::path> FilesMovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
        return found;
    }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
        // Opening for both reading and writing keeps the bytes already there, so a part in the
        // middle can be replaced. That mode fails for a missing file, and the next line then
        // creates it.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        if (!out) out.open(file, std::ios::binary | std::ios::out);
        out.seekp(at);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Raw SQL on the database file, for setting up files the store did not write.
    void RunSql(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // SQLite allocates the message, so it has to be freed by SQLite; with no error it is null,
        // which is allowed here.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    fs::path dir_;
    // Not constant: one test points it at a place where no file can be made.
    std::string path_;
};

// Compares floats by their bits, which tells -0 from 0 where == would not.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_F(PrefsStoreTest, WritesSurviveAKilledProcessWithoutFlush) {
    // No connection may be open across the fork, as SQLite connections must not be carried into a
    // child process. The key is there so the child has something on disk to delete.
    OpenStore()->SetInt("stale", 1);  // closed cleanly before the child starts

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefsStore store(path_);
        store.SetInt("coins", -42);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Rex");
        store.SetInt("coins", 1250);  // an overwrite, not only an insert
        store.DeleteKey("stale");
        // SIGKILL cannot be caught, so no destructor runs, and nothing gets the chance to save
        // late.
        raise(SIGKILL);
        // Reached only if the signal did not end the child. The parent then sees a normal exit and
        // fails its check, and the child does not run on into the other tests.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Nothing was checkpointed: the writes live in the write-ahead log only.
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    // An empty log would mean that the writes had reached the main file some other way, and the
    // test would no longer show recovery.
    EXPECT_GT(fs::file_size(path_ + "-wal"), 0u);

    auto store = OpenStore();
    EXPECT_TRUE(store->persistent());
    // 1250 and not -42: recovery replays the writes in order, so the overwrite wins.
    EXPECT_EQ(store->GetInt("coins"), 1250);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "Rex");
    EXPECT_FALSE(store->HasKey("stale"));
}

// A group of writes is all or nothing: a kill in the middle loses the whole group.
TEST_F(PrefsStoreTest, AGroupOfWritesKilledHalfWayLeavesNoneOfIt) {
    {
        PrefsStore store(path_);
        store.SetInt("coins", 100);
        store.SetInt("RunnerCoin", 7);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefsStore store(path_);
        store.WriteTogether([&] {
            store.SetInt("coins", 107);
            // Kills the process after the first write of the group and before the second, so a
            // store saving each value by itself would leave coins at 107.
            raise(SIGKILL);
            store.SetInt("RunnerCoin", 0);
        });
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = OpenStore();
    // Both values are as they were before the group; 107 next to 7 would be coins paid out twice.
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_EQ(store->GetInt("RunnerCoin"), 7);
    store->WriteTogether([&] {
        store->SetInt("coins", 107);
        // A group inside a group is allowed, and its write lands with the outer one.
        store->WriteTogether([&] { store->SetInt("RunnerCoin", 0); });
    });
    // Opened while the first store is still open, so it can see only what has been committed to
    // the file.
    auto again = OpenStore();
    EXPECT_EQ(again->GetInt("coins"), 107);
    EXPECT_EQ(again->GetInt("RunnerCoin"), 0);
}

// Declared ahead because the fixture needs the type as its parameter, while the struct holds
// pointers to the fixture's members.
struct BadFile;

// Files that are not a store we can read, each made by one of the Make* steps.
class PrefsStoreBadFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<BadFile> {
public:
    void MakeText() { WriteFile(path_, "this is a save game from somewhere else, not a database\n"); }
    void MakeDamagedPages() {
        {
            PrefsStore store(path_);
            // 200 values of 100 characters are at least 20000 bytes, enough that the damage below
            // lands inside the file and not behind its end.
            for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
        }  // closing checkpoints everything into the main file
        ASSERT_GT(fs::file_size(path_), 8192u);
        // Overwrites bytes 4096 to 8191. The start of the file with SQLite's header stays whole,
        // so it still looks like a database and the damage shows only when the content is read.
        WriteFile(path_, std::string(4096, '\x5a'), 4096);
    }
    // A valid database with a table of the right name but the wrong columns, so a check that the
    // table exists would not be enough.
    void MakeForeignTable() { RunSql("CREATE TABLE prefs (name TEXT, score INTEGER)"); }
};

// Pairs a case name with the step that makes the file. The step is a pointer to a member because
// it needs the fixture's path.
struct BadFile {
    const char* name;
    void (PrefsStoreBadFileTest::*make)();
};
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

TEST_P(PrefsStoreBadFileTest, IsMovedAsideAndAFreshStoreStarts) {
    (this->*GetParam().make)();
    // An ASSERT that fails in a Make step leaves only that step; without this check the test would
    // go on with a file that was not prepared.
    if (HasFatalFailure()) return;
    // Read before the store opens the path, to prove later that the moved file was not changed.
    const std::string original = ReadFile(path_);

    auto store = OpenStore();
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->keyCount(), 0u);
    EXPECT_EQ(Log::Count("is unreadable"), 1u) << ::testing::PrintToString(Log::Lines());

    const auto aside = FilesMovedAside();
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a difference does not print the whole binary file.
    EXPECT_TRUE(ReadFile(aside.front()) == original) << "the moved file differs from the original";
    EXPECT_TRUE(Log::Contains("database \"" + path_ + "\" is unreadable"));
    EXPECT_TRUE(Log::Contains("moved it aside to \"" + aside.front().string() + "\""));

    // The fresh store is a real file again.
    store->SetInt("coins", 7);
    // Closes the store before the next one opens the path, so the value has to come from the file.
    store.reset();
    Log::Clear();
    EXPECT_EQ(OpenStore()->GetInt("coins"), 7);
    EXPECT_FALSE(Log::Contains("unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreBadFileTest,
                         ::testing::Values(BadFile{"Text", &PrefsStoreBadFileTest::MakeText},
                                           BadFile{"DamagedPages", &PrefsStoreBadFileTest::MakeDamagedPages},
                                           BadFile{"ForeignTable", &PrefsStoreBadFileTest::MakeForeignTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, TheJournalOfAnUnreadableFileMovesWithIt) {
    WriteFile(path_, "garbage");
    // SQLite looks for a journal by the database's name with "-wal" added, so one left behind
    // would be taken for the fresh store's own.
    WriteFile(path_ + "-wal", "journal of the garbage file");
    auto store = OpenStore();
    EXPECT_TRUE(store->persistent());
    const auto aside = FilesMovedAside();
    ASSERT_EQ(aside.size(), 2u);
    // The folder listing has no fixed order, so the journal is picked out by its ending.
    const fs::path& journal = aside[0].string().ends_with("-wal") ? aside[0] : aside[1];
    // The pair keeps matching names after the move, so the damaged database can still be opened
    // together with its journal.
    EXPECT_EQ(journal.string(), (aside[0] == journal ? aside[1] : aside[0]).string() + "-wal");
    EXPECT_EQ(ReadFile(journal), "journal of the garbage file");
}

TEST_F(PrefsStoreTest, AnUnopenablePathKeepsPreferencesInMemory) {
    WriteFile(dir_ / "file", "a file where a folder should be");
    // A path below an ordinary file cannot be opened, and there is nothing here that could be
    // moved aside, so memory is all that is left.
    path_ = (dir_ / "file" / "prefs.db").string();
    auto store = OpenStore();
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(Log::Contains("cannot open database"));
    EXPECT_TRUE(Log::Contains("in memory only"));
    store->SetString("name", "Rex");
    EXPECT_EQ(store->GetString("name"), "Rex");
}

// Something other than a file where the store should be is moved aside like a corrupt file;
// a FIFO must not block the start waiting for a writer.
TEST_F(PrefsStoreTest, AFolderOrAFifoInPlaceOfTheFileIsMovedAside) {
    for (const char* kind : {"folder", "fifo"}) {
        SCOPED_TRACE(kind);
        Log::Clear();
        // Each round starts with a free path, since the end of the loop removes the database and
        // its side files.
        if (std::string(kind) == "folder") ASSERT_TRUE(fs::create_directory(path_));
        else ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
        auto store = OpenStore();
        EXPECT_TRUE(store->persistent());
        EXPECT_TRUE(Log::Contains("is unreadable (not a regular file); moved it aside"));
        const auto aside = FilesMovedAside();
        ASSERT_EQ(aside.size(), 1u);
        // The thing itself was moved, with its kind kept, and not replaced by a copy or an empty
        // file.
        EXPECT_EQ(fs::is_directory(aside.front()), std::string(kind) == "folder");
        store->SetInt("coins", 7);
        store.reset();
        EXPECT_EQ(OpenStore()->GetInt("coins"), 7);
        // Removed so that the next round again finds exactly one thing moved aside.
        fs::remove_all(aside.front());
        fs::remove(path_);
        fs::remove(path_ + "-wal");
        fs::remove(path_ + "-shm");
    }
}

// Another connection holds the write lock for longer than the store waits.
class LockedPrefsTest : public PrefsStoreTest {
protected:
    void Lock() {
        ASSERT_EQ(sqlite3_open(path_.c_str(), &other_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, without writing. Other connections can
        // still read but cannot write until the rollback.
        ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other_);
        // Cleared so that TearDown does not close the connection a second time.
        other_ = nullptr;
    }
    // What another program reading the file sees.
    int InFile(const char* key) const {
        // A connection of its own sees only committed rows, never the values the store still keeps
        // in memory.
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        // Returns -1 when the key has no row, so the tests do not store -1 themselves.
        const int value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return value;
    }
    void TearDown() override {
        // A test that stops early would otherwise leave the lock held and the file open while its
        // folder is deleted.
        if (other_) Unlock();
        PrefsStoreTest::TearDown();
    }
    sqlite3* other_ = nullptr;
};

TEST_F(LockedPrefsTest, AGroupThatCannotLandStaysWholeAndGoesWithTheNextWrite) {
    auto store = OpenStore();
    store->SetInt("level", 1);
    store->SetInt("coins", 100);
    Lock();
    store->WriteTogether([&] {
        store->SetInt("level", 2);
        store->SetInt("coins", 105);
    });
    // The group fails as one and is logged once, with both keys named in alphabetical order
    // although level was written first.
    EXPECT_EQ(Log::Count("could not save 2 value(s) (\"coins\", \"level\")"), 1u) << ::testing::PrintToString(Log::Lines());
    EXPECT_EQ(store->GetInt("level"), 2) << "the game goes on with the new values";
    EXPECT_EQ(store->unsavedCount(), 2u);
    // A later single write cannot land a part of the group before it.
    store->SetFloat("xp", 1.f);
    // The new value joins the two waiting ones. Written alone, it would show that later writes can
    // overtake the group.
    EXPECT_EQ(store->unsavedCount(), 3u);
    Unlock();
    // Removing the lock writes nothing by itself; the file keeps the old pair until the store
    // tries again.
    EXPECT_EQ(InFile("level"), 1);
    EXPECT_EQ(InFile("coins"), 100);
    // The next write takes the three waiting values along, which brings the unsaved count from 3
    // to 0.
    store->SetInt("other", 1);
    EXPECT_EQ(store->unsavedCount(), 0u);
    EXPECT_EQ(InFile("level"), 2);
    EXPECT_EQ(InFile("coins"), 105);
    store.reset();
    auto again = OpenStore();
    EXPECT_EQ(again->GetFloat("xp"), 1.f);
    EXPECT_EQ(again->GetInt("other"), 1);
}

TEST_F(LockedPrefsTest, AFailedSingleWriteOrDeleteIsRetriedAtTheFlush) {
    auto store = OpenStore();
    store->SetInt("gone", 1);
    Lock();
    store->SetInt("coins", 120);
    store->DeleteKey("gone");
    // Tries again while the lock is still held, so it fails as well and logs the third failure
    // after the set and the delete.
    store->Flush();
    EXPECT_EQ(Log::Count("could not save"), 3u) << "every failure is logged";
    Unlock();
    store->Flush();
    EXPECT_EQ(store->unsavedCount(), 0u);
    EXPECT_EQ(InFile("coins"), 120);
    // The waiting delete was carried out too: -1 means there is no row left.
    EXPECT_EQ(InFile("gone"), -1);
}

TEST_F(LockedPrefsTest, ValuesStillUnsavedWhenTheStoreClosesAreLostWhole) {
    auto store = OpenStore();
    store->SetInt("level", 1);
    Lock();
    store->WriteTogether([&] {
        store->SetInt("level", 2);
        store->SetInt("coins", 105);
    });
    // Closed while the lock is still held, so the waiting values have no way into the file and are
    // reported as lost.
    store.reset();
    EXPECT_TRUE(Log::Contains("with 2 unsaved value(s)"));
    Unlock();
    auto again = OpenStore();
    // The file keeps the state before the group: level is still 1, and coins was never written.
    EXPECT_EQ(again->GetInt("level"), 1);
    EXPECT_FALSE(again->HasKey("coins"));
}

TEST_F(PrefsStoreTest, RowsThatDoNotFitTheirTypeAreIgnoredAtLoad) {
    OpenStore()->SetInt("good", 3);
    // The columns are key, type and value. One row has text in place of a number, one has
    // 5000000000, which is above the int limit of 2147483647, and one has a type the store does
    // not know.
    RunSql("INSERT INTO prefs VALUES ('word', 'int', 'seven');"
           "INSERT INTO prefs VALUES ('huge', 'int', 5000000000);"
           "INSERT INTO prefs VALUES ('odd', 'colour', 'red');");
    auto store = OpenStore();
    EXPECT_TRUE(Log::Contains("ignoring key \"word\""));
    EXPECT_TRUE(Log::Contains("ignoring key \"huge\""));
    EXPECT_TRUE(Log::Contains("ignoring key \"odd\""));
    EXPECT_EQ(store->GetInt("good"), 3);
    EXPECT_FALSE(store->HasKey("word"));
    // A row that was ignored behaves like a missing key, so the caller's default is returned and
    // not a cut-off number.
    EXPECT_EQ(store->GetInt("huge", -1), -1);
    // Writing such a key again replaces the bad row.
    store->SetInt("word", 7);
    store.reset();
    Log::Clear();
    EXPECT_EQ(OpenStore()->GetInt("word"), 7);
    // No complaint at the next load: the new value took the place of the bad row and did not join
    // it.
    EXPECT_FALSE(Log::Contains("\"word\""));
}

TEST_F(PrefsStoreTest, ReadingAKeyAsAnotherTypeReturnsTheDefaultAndLogs) {
    auto store = OpenStore();
    store->SetInt("coins", 5);
    store->SetFloat("volume", 0.5f);
    store->SetString("name", "Rex");

    // Even int to float is not converted: the stored 5 is not returned as 5.0, and the caller gets
    // its default.
    EXPECT_EQ(store->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    EXPECT_EQ(store->GetInt("volume", -3), -3);
    EXPECT_EQ(store->GetString("volume"), "");
    EXPECT_EQ(store->GetInt("name", 9), 9);
    EXPECT_EQ(store->GetFloat("name"), 0.f);

    for (const char* line : {"key \"coins\" holds int, read as float", "key \"coins\" holds int, read as string",
                             "key \"volume\" holds float, read as int", "key \"volume\" holds float, read as string",
                             "key \"name\" holds string, read as int", "key \"name\" holds string, read as float"})
        EXPECT_EQ(Log::Count(line), 1u) << line;

    // The stored values are untouched.
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("name"), "Rex");
    // A missing key is not an error.
    Log::Clear();
    EXPECT_EQ(store->GetInt("missing", 11), 11);
    EXPECT_TRUE(Log::Lines().empty());
}

// The last write decides the type. The change is logged, because a key used with two types usually
// means two parts of the game share it by mistake.
TEST_F(PrefsStoreTest, WritingAKeyWithAnotherTypeReplacesItAndWarns) {
    auto store = OpenStore();
    store->SetInt("best", 10);
    store->SetString("best", "ten");
    EXPECT_TRUE(Log::Contains("key \"best\" held int, now written as string"));
    EXPECT_EQ(store->GetString("best"), "ten");
    // Closed before the next store is made; assigning directly would open the second while the
    // first still held the file.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetString("best"), "ten");
    // The old int is gone from the file as well, so reading one now gives the default.
    EXPECT_EQ(store->GetInt("best", -1), -1);
}

TEST_F(PrefsStoreTest, EveryTypeRoundTripsExactlyThroughTheFile) {
    // The limits of int show whether any step on the way narrows or overflows the number.
    const std::vector<int> ints = {0, 1, -1, -123456, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Values that a text form with few digits would change, together with negative zero, the
    // smallest denormal and both infinities.
    const std::vector<float> floats = {0.1f,
                                       -0.f,
                                       3.14159274f,
                                       -2.5e-7f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // Quotes, SQL text and a zero byte in the middle would break a store that pasted values into
    // its statements or stopped at the first zero. That string needs its length of 10 given (3 + 1
    // + 6), or it would end after "nul".
    const std::vector<std::string> strings = {"",
                                              "it's \"quoted\"",
                                              "line one\nline two\r\n\ttabbed",
                                              "Grüße, 日本語, 🐶",
                                              std::string("nul\0inside", 10),
                                              "'); DROP TABLE prefs; --",
                                              std::string(100000, 'a')};
    auto key = [](const char* kind, std::size_t i) { return std::string(kind) + std::to_string(i); };
    // Run twice: first on the store that wrote the values, then on one that has loaded them from
    // the file. The defaults of 99 and "?" are not among the values, so a missing key cannot pass.
    auto check = [&](const PrefsStore& store) {
        for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt(key("i", i), 99), ints[i]) << i;
        for (std::size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(Bits(store.GetFloat(key("f", i), 99.f)), Bits(floats[i])) << floats[i];
        for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store.GetString(key("s", i), "?"), strings[i]) << i;
        // NaN is not equal to itself and SQLite turns a NaN real into NULL, so it is tested apart
        // from the list above.
        EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    };

    auto store = OpenStore();
    for (std::size_t i = 0; i < ints.size(); ++i) store->SetInt(key("i", i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) store->SetFloat(key("f", i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) store->SetString(key("s", i), strings[i]);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    check(*store);
    store.reset();
    store = OpenStore();
    check(*store);
    EXPECT_TRUE(Log::Lines().empty()) << ::testing::PrintToString(Log::Lines());
}

TEST_F(PrefsStoreTest, KeysAreExactAndCanBeAnyText) {
    auto store = OpenStore();
    store->SetInt("Coins", 1);
    store->SetInt("coins", 2);
    // Differs from the key before it by a trailing space alone; trimming would merge the two.
    store->SetInt("coins ", 3);
    store->SetInt("", 4);
    store->SetInt("ключ 🐾", 5);
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("Coins"), 1);
    EXPECT_EQ(store->GetInt("coins"), 2);
    EXPECT_EQ(store->GetInt("coins "), 3);
    EXPECT_EQ(store->GetInt(""), 4);
    EXPECT_EQ(store->GetInt("ключ 🐾"), 5);
    // Five keys written and five loaded: none was merged with another or dropped.
    EXPECT_EQ(store->keyCount(), 5u);
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.f);
    store->SetString("c", "3");
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteKey("b");
    // Deleting a key that does not exist is allowed and quiet, as the empty log at the end shows.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1.f), -1.f);
    EXPECT_TRUE(store->HasKey("a"));

    store.reset();
    store = OpenStore();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->keyCount(), 0u);
    // A deleted key can come back with another type.
    store->SetString("a", "again");
    EXPECT_EQ(store->GetString("a"), "again");
    EXPECT_TRUE(Log::Lines().empty()) << ::testing::PrintToString(Log::Lines());
}

TEST_F(PrefsStoreTest, FlushCheckpointsTheJournalAndCountsCalls) {
    auto store = OpenStore();
    EXPECT_EQ(store->flushCount(), 0);
    store->SetInt("coins", 1);
    // The write is in the journal already, before any flush.
    ASSERT_GT(fs::file_size(path_ + "-wal"), 0u);
    store->Flush();
    EXPECT_EQ(store->flushCount(), 1);
    // The journal is cut to nothing and not just copied; an ordinary SQLite checkpoint may leave
    // the file at its old size.
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);
    store->Flush();
    EXPECT_EQ(store->flushCount(), 2);
    EXPECT_EQ(store->GetInt("coins"), 1);

    PrefsStore memory{std::string(PrefsStore::kInMemoryPath)};
    EXPECT_FALSE(memory.persistent());
    memory.Flush();
    // A store in memory has no file to write, but the flush is still counted and logs nothing, so
    // callers need not know which kind they have.
    EXPECT_EQ(memory.flushCount(), 1);
    EXPECT_TRUE(Log::Lines().empty()) << ::testing::PrintToString(Log::Lines());
}

} // namespace
