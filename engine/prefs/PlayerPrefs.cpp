/*
 * Sends each preference call on to one process-wide PrefsStore behind a single owning pointer.
 * Reads and writes pass through store(), which opens an in-memory store when the pointer is empty,
 * so even a read before Open creates one. Open, OpenInMemory and Close end the old store, and
 * references taken from store() die with it.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

} // namespace

bool PlayerPrefs::Open(const std::string& path) {
    // The old store goes first: its destructor tries to write what is unsaved and closes the file
    // before the same path may be opened again.
    current().reset();
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to create.
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec)
            Log::Error("prefs: cannot create the folder \"" + parent.string() + "\" (" + ec.message() + ")");
    }
    current() = std::make_unique<PrefsStore>(path);
    return current()->persistent();
}

void PlayerPrefs::OpenInMemory() {
    current().reset();
    current() = std::make_unique<PrefsStore>(std::string(PrefsStore::kInMemoryPath));
}

void PlayerPrefs::Close() { current().reset(); }

// Asks the pointer itself, since store() would open one.
bool PlayerPrefs::IsOpen() { return current() != nullptr; }

PrefsStore& PlayerPrefs::store() {
    auto& store = current();
    if (!store) {
        Log::Warning("prefs: no preferences file was opened; keeping preferences in memory only");
        store = std::make_unique<PrefsStore>(std::string(PrefsStore::kInMemoryPath));
    }
    return *store;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }
// Outside a group the setters already write through; this retries what is still unsaved and, for a
// store on disk, has SQLite move its write-ahead log into the database file.
void PlayerPrefs::Save() { store().Flush(); }
int PlayerPrefs::flushCount() { return store().flushCount(); }

} // namespace engine

namespace engine {

// `writes` must not call Open or Close, which would destroy the store while it is gathering.
void PlayerPrefs::WriteTogether(const std::function<void()>& writes) { store().WriteTogether(writes); }

} // namespace engine
