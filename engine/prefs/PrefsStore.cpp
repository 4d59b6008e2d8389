#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps what it is given exactly (a REAL
// column would fold -0.0 into 0). A float NaN is stored as NULL, which SQLite does anyway.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

constexpr int kBusyTimeoutMs = 250;
constexpr const char* kLogPrefix = "prefs: ";

// Open or load failures that mean the file is not a store we can read, as opposed to one we
// cannot reach right now (locked, no permission, disk error): only these move the file aside.
bool IsUnreadable(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a table of that name with another layout
        return true;
    default:
        return false;
    }
}

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// Runs one statement to its end; `firstValue` receives the first column of the first row.
int Exec(sqlite3* db, const char* sql, std::string& error, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    bool first = true;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && first && firstValue) {
            const auto* text = sqlite3_column_text(statement, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        if (rc == SQLITE_ROW) first = false;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc;
}

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement, std::string& error) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
    return rc;
}

// SQLite takes a null pointer as SQL NULL; an empty view must still be an empty text.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data() ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// True unless the file exists, is not empty and does not start as an SQLite database does.
// Checked before SQLite sees the file: SQLite would throw away a write-ahead log next to a file
// it cannot read, and the log may hold the player's latest values.
bool LooksLikeDatabase(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    char start[sizeof kHeader] = {};
    in.read(start, sizeof start);
    if (in.gcount() == 0) return true;
    return in.gcount() == static_cast<std::streamsize>(sizeof start) && std::equal(start, start + sizeof start, kHeader);
}

// A folder, a FIFO, a device: something at the path that SQLite must not open (a FIFO would
// block the open until a writer came), and that no store of ours left there.
bool IsOtherThanAFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

} // namespace

const char* PrefsStore::TypeName(Type type) {
    switch (type) {
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::String: return "string";
    }
    return "?";
}

PrefsStore::PrefsStore(const std::string& path) : path_(path) {
    if (path_ == kInMemoryPath) {
        OpenInMemoryFallback();
        return;
    }
    if (path_.empty()) {
        Log::Error(std::string(kLogPrefix) + "no database path given; preferences are kept in memory only");
        OpenInMemoryFallback();
        return;
    }

    std::string error;
    int rc = SQLITE_NOTADB;
    if (IsOtherThanAFile(path_)) error = "not a regular file";
    else if (LooksLikeDatabase(path_)) rc = OpenDatabase(path_, error);
    else error = sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        persistent_ = true;
        return;
    }
    if (IsUnreadable(rc)) {
        std::string movedTo;
        if (MoveAside(movedTo)) {
            Log::Error(std::string(kLogPrefix) + "database " + Quoted(path_) + " is unreadable (" + error +
                       "); moved it aside to " + Quoted(movedTo) + " and started a fresh store");
            rc = OpenDatabase(path_, error);
            if (rc == SQLITE_OK) {
                persistent_ = true;
                return;
            }
        } else {
            Log::Error(std::string(kLogPrefix) + "database " + Quoted(path_) + " is unreadable (" + error +
                       ") and could not be moved aside (" + movedTo + ")");
        }
    }
    Log::Error(std::string(kLogPrefix) + "cannot open database " + Quoted(path_) + " (" + error +
               "); preferences are kept in memory only");
    OpenInMemoryFallback();
}

PrefsStore::~PrefsStore() {
    groupDepth_ = 0;
    if (!SaveUnsaved())
        Log::Error(std::string(kLogPrefix) + "closing " + Quoted(path_) + " with " + std::to_string(unsavedCount()) +
                   " unsaved value(s) (" + UnsavedKeys() + "); they are lost");
    CloseDatabase();
}

void PrefsStore::OpenInMemoryFallback() {
    persistent_ = false;
    std::string error;
    if (OpenDatabase(std::string(kInMemoryPath), error) != SQLITE_OK)
        Log::Error(std::string(kLogPrefix) + "cannot open an in-memory database (" + error +
                   "); preferences live in this process only");
}

int PrefsStore::OpenDatabase(const std::string& path, std::string& error) {
    CloseDatabase();
    cache_.clear();
    const bool onDisk = path != kInMemoryPath;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // Another connection holding the lock is waited for a little before a write gives up.
    if (rc == SQLITE_OK && onDisk) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Everything that can reject the file runs before the switch to WAL, which rewrites the
    // header: a file we move aside stays as we found it.
    if (rc == SQLITE_OK && onDisk) rc = CheckIntegrity(error);
    if (rc == SQLITE_OK) rc = Exec(db_, kCreateTable, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, kUpsert, &upsert_, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, kDeleteKey, &deleteKey_, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, kDeleteAll, &deleteAll_, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, "BEGIN IMMEDIATE", &begin_, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, "COMMIT", &commit_, error);
    if (rc == SQLITE_OK) rc = Prepare(db_, "ROLLBACK", &rollback_, error);
    if (rc == SQLITE_OK) rc = LoadAll(error);
    if (rc == SQLITE_OK && onDisk) rc = UseWriteAheadLog(error);
    if (rc != SQLITE_OK) {
        CloseDatabase();
        cache_.clear();
    }
    return rc;
}

int PrefsStore::CheckIntegrity(std::string& error) {
    std::string verdict;
    const int rc = Exec(db_, "PRAGMA quick_check", error, &verdict);
    if (rc != SQLITE_OK) return rc;
    if (verdict != "ok") {
        error = verdict;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int PrefsStore::UseWriteAheadLog(std::string& error) {
    std::string mode;
    int rc = Exec(db_, "PRAGMA journal_mode = WAL", error, &mode);
    if (rc != SQLITE_OK) return rc;
    if (mode != "wal")
        Log::Warning(std::string(kLogPrefix) + "database " + Quoted(path_) + " runs in journal mode " + Quoted(mode) +
                     ", not WAL");
    // With WAL, NORMAL keeps every commit through a process kill; only a power cut can lose the
    // last ones.
    return Exec(db_, "PRAGMA synchronous = NORMAL", error);
}

int PrefsStore::LoadAll(std::string& error) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return rc;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        const std::string type = ColumnText(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        Value value;
        bool valid = true;
        if (type == TypeName(Type::Int)) {
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            valid = storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
                    number <= std::numeric_limits<int>::max();
            value = static_cast<int>(number);
        } else if (type == TypeName(Type::Float)) {
            valid = storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL;
            value = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(sqlite3_column_double(select, 2));
        } else if (type == TypeName(Type::String)) {
            valid = storage == SQLITE_TEXT || storage == SQLITE_BLOB;
            value = ColumnText(select, 2);
        } else {
            valid = false;
        }
        if (!valid) {
            Log::Warning(std::string(kLogPrefix) + "ignoring key " + Quoted(key) + " in " + Quoted(path_) +
                         ": stored value does not fit its type " + Quoted(type));
            continue;
        }
        cache_.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    else error = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    return rc;
}

void PrefsStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsert_, &deleteKey_, &deleteAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PrefsStore::MoveAside(std::string& movedTo) const {
    namespace fs = std::filesystem;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string base = path_ + ".corrupt-" + std::to_string(seconds.count());
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);

    fs::rename(path_, target, ec);
    if (ec) {
        movedTo = ec.message();
        return false;
    }
    // The write-ahead log belongs to the old file: left behind, it would be replayed into the
    // fresh one. The shared-memory index is rebuilt from the log, so it simply goes.
    if (fs::exists(path_ + "-wal", ec)) {
        fs::rename(path_ + "-wal", target + "-wal", ec);
        if (ec) fs::remove(path_ + "-wal", ec);
    }
    fs::remove(path_ + "-shm", ec);
    movedTo = target;
    return true;
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key, Type wanted) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    // Value holds int, float, string in the order of Type.
    const auto held = static_cast<Type>(it->second.index());
    if (held != wanted) {
        Log::Warning(std::string(kLogPrefix) + "key " + Quoted(key) + " holds " + TypeName(held) + ", read as " +
                     TypeName(wanted) + "; returning the default");
        return nullptr;
    }
    return &it->second;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key, Type::Int);
    return value ? std::get<int>(*value) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key, Type::Float);
    return value ? std::get<float>(*value) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key, Type::String);
    return value ? std::get<std::string>(*value) : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void PrefsStore::SetInt(std::string_view key, int value) { Write(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void PrefsStore::Write(std::string_view key, Value value) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), value);
    } else {
        Value& held = it->second;
        if (held.index() == value.index()) {
            // Bitwise for floats, so -0 replaces 0 and a NaN compares equal to itself. The
            // value in memory is either in the file or unsaved with the rest: nothing to do.
            const bool same = std::holds_alternative<float>(value)
                                  ? std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                                        std::bit_cast<std::uint32_t>(std::get<float>(held))
                                  : value == held;
            if (same) return;
        } else {
            Log::Warning(std::string(kLogPrefix) + "key " + Quoted(key) + " held " +
                         TypeName(static_cast<Type>(held.index())) + ", now written as " +
                         TypeName(static_cast<Type>(value.index())) + "; the old value is replaced");
        }
        held = value;
    }
    unsaved_.insert_or_assign(std::string(key), std::optional<Value>(std::move(value)));
    SaveUnsaved();
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    // Deleted in the file even for a key not in memory: it may be a row that was ignored at load.
    unsaved_.insert_or_assign(std::string(key), std::nullopt);
    SaveUnsaved();
}

void PrefsStore::DeleteAll() {
    cache_.clear();
    unsaved_.clear();
    wipeUnsaved_ = true;
    SaveUnsaved();
}

bool PrefsStore::SaveRow(std::string_view key, const std::optional<Value>& value) {
    if (!value) {
        BindText(deleteKey_, 1, key);
        return Step(deleteKey_);
    }
    const auto type = static_cast<Type>(value->index());
    BindText(upsert_, 1, key);
    sqlite3_bind_text(upsert_, 2, TypeName(type), -1, SQLITE_STATIC);
    switch (type) {
    case Type::Int: sqlite3_bind_int(upsert_, 3, std::get<int>(*value)); break;
    case Type::Float: {
        const float number = std::get<float>(*value);
        if (std::isnan(number)) sqlite3_bind_null(upsert_, 3);
        else sqlite3_bind_double(upsert_, 3, static_cast<double>(number));
        break;
    }
    case Type::String: BindText(upsert_, 3, std::get<std::string>(*value)); break;
    }
    return Step(upsert_);
}

bool PrefsStore::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool PrefsStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

bool PrefsStore::SaveUnsaved() {
    if (groupDepth_ > 0 || (unsaved_.empty() && !wipeUnsaved_)) return unsaved_.empty() && !wipeUnsaved_;
    if (!upsert_) {  // no database at all: the cache is the store
        unsaved_.clear();
        wipeUnsaved_ = false;
        return true;
    }
    // One value goes in a statement of its own, which SQLite commits by itself; more go in one
    // transaction, so that they land together or not at all.
    bool ok = true;
    std::string error;
    if (unsaved_.size() == 1 && !wipeUnsaved_) {
        const auto& [key, value] = *unsaved_.begin();
        ok = SaveRow(key, value);
        if (!ok) error = sqlite3_errmsg(db_);
    } else {
        ok = Run(begin_);
        if (ok && wipeUnsaved_) ok = Step(deleteAll_);
        for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) ok = SaveRow(it->first, it->second);
        if (ok) ok = Run(commit_);
        if (!ok) {
            error = sqlite3_errmsg(db_);
            if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        }
    }
    if (!ok) {
        Log::Error(std::string(kLogPrefix) + "could not save " + std::to_string(unsavedCount()) + " value(s) (" +
                   UnsavedKeys() + ") in " + Quoted(path_) + " (" + error +
                   "); they stay unsaved and go with the next write");
        return false;
    }
    unsaved_.clear();
    wipeUnsaved_ = false;
    return true;
}

// The unsaved keys for a log line: the first few, and how many more there are.
std::string PrefsStore::UnsavedKeys() const {
    constexpr std::size_t kNamed = 5;
    std::string out = wipeUnsaved_ ? "every key deleted" : "";
    std::size_t named = 0;
    for (const auto& [key, value] : unsaved_) {
        if (named == kNamed) {
            out += ", and " + std::to_string(unsaved_.size() - kNamed) + " more";
            break;
        }
        if (!out.empty()) out += ", ";
        out += Quoted(key);
        ++named;
    }
    return out;
}

void PrefsStore::Flush() {
    ++flushCount_;
    SaveUnsaved();
    if (!db_ || !persistent_) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Log::Warning(std::string(kLogPrefix) + "checkpoint of " + Quoted(path_) + " failed (" + sqlite3_errmsg(db_) +
                     ")");
}

} // namespace engine

namespace engine {

void PrefsStore::WriteTogether(const std::function<void()>& writes) {
    // The writes only gather here; the outermost group sends them all at its end.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth inGroup(groupDepth_);
        writes();
    }
    SaveUnsaved();
}

std::optional<PrefsStore::Type> PrefsStore::TypeOf(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    if (std::holds_alternative<int>(it->second)) return Type::Int;
    if (std::holds_alternative<float>(it->second)) return Type::Float;
    return Type::String;
}

} // namespace engine
