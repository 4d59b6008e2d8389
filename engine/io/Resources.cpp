/*
 * Reads shipped files from the read-only folder and reads, writes, lists and deletes files in the
 * writable one. Each relative path goes through SafePath::Join, and a refused path ends the call
 * with an empty or false result. Both kinds of reading share readWhole, which reports a status and
 * leaves the logging to its callers. Writing goes through a temporary file that is renamed over
 * the target, so a reader of the target sees either the old contents or the complete new ones.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/SafePath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Missing and Unreadable are kept apart because callers log them with different words, and
// ReadFile with a different level too.
enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string reason;
};

// Reads a whole regular file into `out` with plain POSIX calls, so failures come back as
// errno and not as stream state.
template <typename Buffer>
ReadResult readWhole(const std::filesystem::path& path, Buffer& out) {
    std::error_code ec;
    // A folder or other special file counts as missing, and so does a path whose type cannot be
    // found out.
    if (!std::filesystem::is_regular_file(path, ec)) return {ReadStatus::Missing, {}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // The file can vanish between the check above and the open, which is still a missing file.
        if (errno == ENOENT) return {ReadStatus::Missing, {}};
        return {ReadStatus::Unreadable, std::strerror(errno)};
    }
    out.clear();
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before it got any data; trying again loses nothing.
            if (errno == EINTR) continue;
            // Copied before close, which may overwrite errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return {ReadStatus::Unreadable, reason};
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return {ReadStatus::Ok, {}};
}

template <typename Buffer>
std::optional<Buffer> readResource(std::string_view relPath) {
    const auto path = SafePath::Join(DataFolders::ReadOnly(), relPath);
    // Nothing is logged here for a refused path, unlike the failures below.
    if (!path) return std::nullopt;
    Buffer out;
    const ReadResult r = readWhole(*path, out);
    if (r.status == ReadStatus::Ok) return out;
    if (r.status == ReadStatus::Missing) Log::Error("resource missing: " + std::string(relPath));
    else Log::Error("resource unreadable: " + std::string(relPath) + ": " + r.reason);
    return std::nullopt;
}

// Loops because write may take only part of the data: if 60 of 100 bytes go through, the next turn
// writes the remaining 40 from data + 60. On false, errno still holds the cause for the caller.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut; a folder that cannot be synced is no error.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives back false so that a failing step can log and leave in one return statement.
bool writeFailed(std::string_view relPath, const std::string& reason) {
    Log::Error("write failed: " + std::string(relPath) + ": " + reason);
    return false;
}

} // namespace

std::optional<std::string> Resources::ReadText(std::string_view relPath) {
    return readResource<std::string>(relPath);
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view relPath) {
    return readResource<std::vector<std::uint8_t>>(relPath);
}

std::optional<nlohmann::json> Resources::ReadJson(std::string_view relPath) {
    const auto text = ReadText(relPath);
    if (!text) return std::nullopt;
    // The parser reports what is wrong only through its exception; it goes no further than here.
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for any type
        Log::Error("resource malformed: " + std::string(relPath) + ": " + e.what());
        return std::nullopt;
    }
}

// True for a folder as well, whereas FileExists accepts regular files only.
bool Resources::Exists(std::string_view relPath) {
    const auto path = SafePath::Join(DataFolders::ReadOnly(), relPath);
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

bool Resources::WriteFileAtomic(std::string_view relPath, std::string_view text) {
    return WriteFileAtomic(relPath, std::span<const std::uint8_t>(
                                        reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The order of the steps matters: fill the temporary file, sync it, close it, rename it, then sync
// the folder. The first failure sets ok to false and keeps its reason; the later steps are then
// skipped, except close, which must still release the descriptor.
bool Resources::WriteFileAtomic(std::string_view relPath, std::span<const std::uint8_t> bytes) {
    const auto path = SafePath::Join(DataFolders::Writable(), relPath);
    if (!path) return false;
    // A path ending in a slash names a folder and has no last part to write to.
    if (!path->has_filename()) return writeFailed(relPath, "not a file name");

    const std::filesystem::path folder = path->parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return writeFailed(relPath, ec.message());

    // A hidden name in the same folder, so the rename never crosses file systems.
    std::string temp = (folder / ("." + path->filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp creates and opens the file and replaces the six X characters in place, so temp must
    // be a writable string and holds the real name from here on.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return writeFailed(relPath, std::strerror(errno));

    bool ok = writeAll(fd, bytes.data(), bytes.size());
    // errno has to be read before another system call can change it.
    std::string reason = ok ? std::string() : std::strerror(errno);
    // mkstemp makes the file owner-only; give it the mode of any other file the user writes.
    // Should that fail, an owner-only save file is still fine.
    if (ok) ::fchmod(fd, 0644);
    // Must come before the rename: otherwise a power cut could leave the final name pointing at
    // data that had not reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = std::strerror(errno);
    }
    // close stands first in the condition so that it runs even after a failure; its own error
    // counts only when nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    // Replaces an existing target in one step.
    if (ok && ::rename(temp.c_str(), path->c_str()) != 0) {
        ok = false;
        reason = std::strerror(errno);
    }
    // The target has not been touched on this path, so removing the temporary file leaves the
    // folder's earlier files as they were.
    if (!ok) {
        ::unlink(temp.c_str());
        return writeFailed(relPath, reason);
    }
    syncFolder(folder);
    return true;
}

// Looks in the writable folder, unlike ReadBytes, and logs an absent file as information instead
// of an error.
std::optional<std::vector<std::uint8_t>> Resources::ReadFile(std::string_view relPath) {
    const auto path = SafePath::Join(DataFolders::Writable(), relPath);
    if (!path) return std::nullopt;
    std::vector<std::uint8_t> out;
    const ReadResult r = readWhole(*path, out);
    if (r.status == ReadStatus::Ok) return out;
    if (r.status == ReadStatus::Missing) Log::Info("file missing: " + std::string(relPath));
    else Log::Error("file unreadable: " + std::string(relPath) + ": " + r.reason);
    return std::nullopt;
}

bool Resources::FileExists(std::string_view relPath) {
    const auto path = SafePath::Join(DataFolders::Writable(), relPath);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

bool Resources::DeleteFile(std::string_view relPath) {
    const auto path = SafePath::Join(DataFolders::Writable(), relPath);
    if (!path) return false;
    std::error_code ec;
    // remove gives false with no error when nothing was there, so deleting an absent file counts
    // as success. A folder is refused before remove is tried, because remove would delete an empty
    // one.
    if (!std::filesystem::is_directory(*path, ec) && (std::filesystem::remove(*path, ec) || !ec)) return true;
    Log::Error("delete failed: " + std::string(relPath) + ": " + (ec ? ec.message() : "it is a folder"));
    return false;
}

std::vector<Resources::FileEntry> Resources::ListFiles(std::string_view relFolder) {
    std::optional<std::filesystem::path> folder = DataFolders::Writable();
    // An empty name skips the join and lists the writable folder itself.
    if (!relFolder.empty()) folder = SafePath::Join(*folder, relFolder);
    std::vector<FileEntry> files;
    std::error_code ec;
    // A folder that does not exist gives an empty list without a log line.
    if (!folder || !std::filesystem::is_directory(*folder, ec)) return files;
    std::filesystem::directory_iterator it(*folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so a file that disappears during the listing is skipped and does not
        // end the loop.
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const auto written = it->last_write_time(entryError);
        if (entryError) continue;
        files.push_back({it->path().filename().string(), written});
    }
    // Entries gathered before the error are still returned.
    if (ec) Log::Error("folder unreadable: " + std::string(relFolder) + ": " + ec.message());
    // Directory iteration has no fixed order; sorting by name makes the result repeatable.
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return files;
}

} // namespace engine
