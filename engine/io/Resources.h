#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reading what ships with the game and reading and writing what it saves.
//
// Read-only resources are named by a path relative to DataFolders::ReadOnly(), saved files
// by a path relative to DataFolders::Writable(); both go through SafePath, so a rejected
// path is logged there and gives nullopt / false here.
//
// Log lines:
//   "resource missing: <relPath>"                     no such file (or it is a folder)
//   "resource unreadable: <relPath>: <reason>"        it exists but cannot be read
//   "resource malformed: <relPath>: <parser message>" ReadJson on text that is not JSON
//   "file missing: <relPath>"                         ReadFile on a file not saved yet
//   "file unreadable: <relPath>: <reason>"
//   "write failed: <relPath>: <reason>"               WriteFileAtomic left the old file as it was
//   "delete failed: <relPath>: <reason>"              DeleteFile could not remove the file
//   "folder unreadable: <relPath>: <reason>"          ListFiles could not list the folder
class Resources {
public:
    // A saved file as ListFiles finds it.
    struct FileEntry {
        std::string name;
        std::filesystem::file_time_type lastWriteTime;
    };

    static std::optional<std::string> ReadText(std::string_view relPath);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relPath);
    static std::optional<nlohmann::json> ReadJson(std::string_view relPath);
    // True when the file or folder exists under the read-only folder.
    static bool Exists(std::string_view relPath);

    // Writes the whole file or nothing: the bytes go to a temporary file in the same
    // folder, which is flushed to disk and then renamed over the target. Missing parent
    // folders (inside the writable folder) are created. On failure the previous file is
    // untouched, the temporary file is removed, and false is returned.
    static bool WriteFileAtomic(std::string_view relPath, std::span<const std::uint8_t> bytes);
    static bool WriteFileAtomic(std::string_view relPath, std::string_view text);
    static std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view relPath);
    // True when the file exists under the writable folder (no log line when it does not).
    static bool FileExists(std::string_view relPath);
    // Removes a saved file; true when it is gone (also when it never was).
    static bool DeleteFile(std::string_view relPath);
    // The files (not the folders) directly inside a folder of the writable folder ("" is
    // the writable folder itself), in name order. A missing folder has none.
    static std::vector<FileEntry> ListFiles(std::string_view relFolder = {});

private:
    Resources() = delete;
};

} // namespace engine
