#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Reading a file by address, the way pictures and saved work are loaded: the request is
// made now and completes at the start of a later frame (the next one), with the file's
// bytes or an error. Callers wait for isDone() (a routine's Until) and then look at
// error() and bytes().
//
// The address is "file://" followed by a full path, or the full path itself. Only files
// inside the writable or the read-only data folder are read (the path is checked as
// SafePath checks it, symlinks included); any other address completes with an error.
//
// Log lines:
//   "web request refused: <url>: <reason>"   not a local file, or outside both folders
// (A file that is missing or unreadable is logged by Resources as it is read.)
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty when the bytes were read; set once the request is done.
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Called by the frame loop at the start of each frame: completes every request made
    // before this frame.
    static void CompletePending();
    static std::size_t Pending();
    // Forgets pending requests (they never complete); the engine calls it on each reset.
    static void Reset();

    explicit WebRequest(std::string url, std::int64_t frame) : url_(std::move(url)), frame_(frame) {}

private:
    void Complete();
    void Fail(const std::string& reason, bool refused);

    std::string url_;
    std::int64_t frame_ = 0;  // the frame it was made in
    bool done_ = false;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace engine
