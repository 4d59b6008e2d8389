/*
 * Turns an artwork's name into a file address and checks what a finished request read from there.
 * Read stops at the first check that fails and returns its reason.
 */
#include "colouring/StoredArtwork.h"

#include "colouring/ArtworkName.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/DataFolders.h"
#include "engine/io/WebRequest.h"

namespace {
constexpr const char* kFileScheme = "file://";
constexpr const char* kTooSmall = "6500 bytes or fewer";
constexpr const char* kNotPng = "not a PNG";
constexpr const char* kWrongSize = "not the picture's size";
} // namespace

std::string StoredArtwork::Address(const std::string& artworkName) {
    return kFileScheme + engine::DataFolders::Writable().string() + "/" + artworkName + ArtworkName::kExtension;
}

std::string StoredArtwork::Read(const engine::WebRequest& request, engine::Texture2D& picture, int side) {
    if (!request.error().empty()) return request.error();
    // Checked before decoding: 6500 bytes are refused, 6501 go on.
    if (request.bytes().size() <= kMinBytes) return kTooSmall;
    if (!picture.LoadImage(request.bytes())) return kNotPng;
    // The picture already holds the decoded image here, so callers should pass a scratch texture.
    if (side != 0 && (picture.width() != side || picture.height() != side)) return kWrongSize;
    return {};
}
