/*
 * Works out the read-only and the writable folder and keeps both for the rest of the run. An
 * override or a default is held in one shared Folders object; an empty slot there means the
 * default has yet to be worked out, which happens on the first request. The application name is
 * held apart from the folders.
 */
#include "engine/io/DataFolders.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

struct Folders {
    std::optional<std::filesystem::path> readOnly;
    std::optional<std::filesystem::path> writable;
};

// A static inside the function is built on the first call, so it is ready even when another file's
// static initialisation asks for a folder.
Folders& folders() {
    static Folders f;
    return f;
}

std::optional<std::string> env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::filesystem::path defaultReadOnly() {
    if (auto dir = env("PETHOUSE_DATA")) return *dir;
#ifdef PETHOUSE_SOURCE_DATA
    return PETHOUSE_SOURCE_DATA;
#else
    return "data";
#endif
}

std::string& applicationName() {
    static std::string name = "game";
    return name;
}

std::filesystem::path defaultWritable() {
    const std::string& name = applicationName();
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base directory rules say.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / name;
    if (auto home = env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / name;
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    // Reached when the system reports no usable temporary folder, where tmp would be an empty path
    // and the result relative to the current folder.
    if (ec) tmp = "/tmp";
    Log::Warning("no HOME or XDG_DATA_HOME; saving under " + (tmp / name).string());
    return tmp / name;
}

} // namespace

std::filesystem::path DataFolders::ReadOnly() {
    Folders& f = folders();
    if (!f.readOnly) f.readOnly = defaultReadOnly();
    return *f.readOnly;
}

std::filesystem::path DataFolders::Writable() {
    Folders& f = folders();
    if (!f.writable) f.writable = defaultWritable();
    std::error_code ec;
    // Checked on each call and not just the first, so a folder removed while the program runs is
    // made again.
    if (!std::filesystem::is_directory(*f.writable, ec)) {
        std::filesystem::create_directories(*f.writable, ec);
        if (ec) Log::Error("cannot create data folder: " + f.writable->string() + ": " + ec.message());
    }
    return *f.writable;
}

void DataFolders::SetReadOnly(const std::filesystem::path& path) {
    if (path.empty()) folders().readOnly.reset();
    else folders().readOnly = path;
}

void DataFolders::SetWritable(const std::filesystem::path& path) {
    if (path.empty()) folders().writable.reset();
    else folders().writable = path;
}

// Affects only a default not yet worked out: once Writable() has stored its path, a new name
// changes nothing until that slot is emptied.
void DataFolders::SetApplicationName(const std::string& name) { applicationName() = name; }

const std::string& DataFolders::ApplicationName() { return applicationName(); }

// The application name stays as it was set.
void DataFolders::ResetForTests() { folders() = Folders{}; }

} // namespace engine
