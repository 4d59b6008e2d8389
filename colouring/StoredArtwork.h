#pragma once
#include <cstddef>
#include <string>

namespace engine {
class Texture2D;
class WebRequest;
}

// Reading stored pictures back. A file is used only when it has more than 6500 bytes, is a
// PNG and has the size of the picture it belongs to.
class StoredArtwork {
public:
    static constexpr std::size_t kMinBytes = 6500;

    // Where the artwork of that name is read from: "file://" + the writable data folder +
    // "/" + the name + ".png".
    static std::string Address(const std::string& artworkName);
    // Decodes what a finished request read into `picture`. Empty when it can be used, else
    // why not. `side` 0 takes any size.
    static std::string Read(const engine::WebRequest& request, engine::Texture2D& picture, int side);

private:
    StoredArtwork() = delete;
};
