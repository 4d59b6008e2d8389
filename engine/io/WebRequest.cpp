/*
 * Queues file reads by address and settles each in a later frame than the one it was made in. Get
 * stamps a request with the current frame and puts it in one process-wide list; CompletePending
 * takes out the older ones and runs Complete, which maps the address onto a data folder and lets
 * Resources read it. Success and failure both end with done_ set. The list has no lock, so these
 * calls belong on one thread.
 */
#include "engine/io/WebRequest.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kRefused = "web request refused: ";

// The list shares ownership, so a request still completes when its caller has dropped the pointer.
std::vector<std::shared_ptr<WebRequest>>& pending() {
    static std::vector<std::shared_ptr<WebRequest>> list;
    return list;
}

// The part of `path` below `folder`, or nothing when it does not lie below it.
std::optional<std::string> below(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code ec;
    // The folder is made absolute and normalised because `path` arrives that way and IsInside
    // compares component by component.
    const std::filesystem::path base = std::filesystem::absolute(folder, ec).lexically_normal();
    if (ec || !SafePath::IsInside(base, path)) return std::nullopt;
    const std::filesystem::path rel = path.lexically_relative(base);
    if (rel.empty() || rel == ".") return std::nullopt;
    return rel.string();
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url, Time::frameCount());
    pending().push_back(request);
    return request;
}

void WebRequest::CompletePending() {
    std::vector<std::shared_ptr<WebRequest>>& list = pending();
    const std::int64_t frame = Time::frameCount();
    std::vector<std::shared_ptr<WebRequest>> later;
    std::vector<std::shared_ptr<WebRequest>> now;
    // A request made in frame 7 stays in the list during frame 7 and completes in frame 8.
    for (auto& r : list) (r->frame_ < frame ? now : later).push_back(std::move(r));
    list = std::move(later);
    for (auto& r : now) r->Complete();
}

std::size_t WebRequest::Pending() { return pending().size(); }

void WebRequest::Reset() { pending().clear(); }

void WebRequest::Fail(const std::string& reason, bool refused) {
    if (refused) Log::Error(kRefused + url_ + ": " + reason);
    error_ = reason;
    bytes_.clear();
    done_ = true;
}

void WebRequest::Complete() {
    std::string_view address = url_;
    if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
    const std::filesystem::path path(address);
    if (address.empty() || address.find('\0') != std::string_view::npos || !path.is_absolute())
        return Fail("not a local file", true);
    const std::filesystem::path normal = path.lexically_normal();

    // SafePath then checks the rest (climbing out, symlinks) and Resources logs a missing file.
    std::optional<std::vector<std::uint8_t>> bytes;
    // The writable folder is tried first; a path inside it that cannot be read does not fall back
    // to the read-only one.
    if (auto rel = below(DataFolders::Writable(), normal)) bytes = Resources::ReadFile(*rel);
    else if (auto relRo = below(DataFolders::ReadOnly(), normal)) bytes = Resources::ReadBytes(*relRo);
    else return Fail("outside the data folders", true);

    if (!bytes) return Fail("file could not be read", false);
    bytes_ = std::move(*bytes);
    done_ = true;
}

} // namespace engine
