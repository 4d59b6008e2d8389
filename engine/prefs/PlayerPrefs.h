#pragma once
#include "engine/prefs/PrefsStore.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's preferences: one process-wide PrefsStore behind static calls.
// Open(path) at start-up; until then (or after Close) the first call opens an in-memory store,
// logged once, so nothing breaks, but nothing is kept either.
class PlayerPrefs {
public:
    // Opens the store at `path`, creating its parent folders, and makes it the current one
    // (closing any previous store). True when the store writes to that file; false when it
    // fell back to memory (logged).
    static bool Open(const std::string& path);
    // A fresh store that lives in memory only (for tests).
    static void OpenInMemory();
    // Closes the current store; its writes are already on disk.
    static void Close();
    // True when a store is open (opened, or opened lazily).
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes the current store (see PrefsStore::Flush).
    static void Save();
    // The writes made inside `writes` reach the file together or not at all.
    static void WriteTogether(const std::function<void()>& writes);
    static int flushCount();

    // The current store, opened in memory first if none is.
    static PrefsStore& store();

private:
    PlayerPrefs() = delete;
};

} // namespace engine
