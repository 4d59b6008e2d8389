#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Persistent preferences: key -> int (32-bit), float (32-bit) or string, in one SQLite table.
//
// Every Set/Delete is committed at once (WAL journal, synchronous=NORMAL), so a process that is
// killed loses nothing it wrote; only a power cut can take the last writes. Reads are answered
// from an in-memory copy of the table, loaded at open and kept up to date by every write, so a
// read never reaches SQLite.
//
// A write that cannot reach the file (another connection holds the lock past a short wait, the
// disk is full) is logged and stays unsaved in memory, where reads see it. Unsaved values go to
// the file together, as one transaction, with the next write or flush (and when the store
// closes), so a group of writes is never split: a later write cannot land while an earlier
// group it follows is still unsaved. A process killed meanwhile loses the unsaved values whole.
//
// A key keeps one type. Reading it as another type logs a line and returns the default;
// writing it with another type replaces the old value (logged as a warning).
//
// A database file that cannot be read (not a database, corrupt, foreign layout, or not a
// regular file at all, such as a folder or a FIFO) is renamed to
// "<path>.corrupt-<unix seconds>", logged, and a fresh store starts in its place. A path that
// cannot be opened at all leaves the store in memory only (logged), so callers never fail.
//
// Not thread-safe: use from the game thread.
class PrefsStore {
public:
    enum class Type { Int, Float, String };

    // The path that asks SQLite for a store that lives in memory only.
    static constexpr std::string_view kInMemoryPath = ":memory:";

    explicit PrefsStore(const std::string& path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // The type a key holds, or nullopt when it is absent.
    std::optional<Type> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Runs `writes` so that all the writes it makes reach the database together or not at
    // all: a process killed half-way loses the whole group, never a part of it. The group
    // goes to the file when the outermost WriteTogether ends. Groups nest.
    void WriteTogether(const std::function<void()>& writes);

    // Writes any unsaved values, then checkpoints the write-ahead log into the database
    // file. Writes are already durable against a process kill without it; this keeps the
    // log short.
    void Flush();
    // How many written keys have not reached the file yet.
    std::size_t unsavedCount() const { return unsaved_.size() + (wipeUnsaved_ ? 1 : 0); }
    // How many times Flush() ran on this store.
    int flushCount() const { return flushCount_; }

    // The path given at construction.
    const std::string& path() const { return path_; }
    // True when writes reach a database file; false for an in-memory store, asked for or
    // fallen back to.
    bool persistent() const { return persistent_; }
    std::size_t keyCount() const { return cache_.size(); }

    static const char* TypeName(Type type);

private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    int OpenDatabase(const std::string& path, std::string& error);
    int CheckIntegrity(std::string& error);
    int UseWriteAheadLog(std::string& error);
    int LoadAll(std::string& error);
    void CloseDatabase();
    bool MoveAside(std::string& movedTo) const;
    void OpenInMemoryFallback();

    const Value* Find(std::string_view key, Type wanted) const;
    void Write(std::string_view key, Value value);
    // Sends every unsaved value to the file in one transaction; true when they all landed
    // (and none is left unsaved). Does nothing inside a group.
    bool SaveUnsaved();
    bool SaveRow(std::string_view key, const std::optional<Value>& value);
    // Runs a bound write statement once and resets it; true when it went through.
    bool Step(sqlite3_stmt* statement);
    bool Run(sqlite3_stmt* statement);
    std::string UnsavedKeys() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
    // Written, not yet in the file: the value to save, or none for a deleted key; and whether
    // the whole table is to be emptied first.
    std::map<std::string, std::optional<Value>, std::less<>> unsaved_;
    bool wipeUnsaved_ = false;
    int flushCount_ = 0;
    int groupDepth_ = 0;
    bool persistent_ = false;
};

} // namespace engine
