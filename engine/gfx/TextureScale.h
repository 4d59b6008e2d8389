#pragma once

namespace engine {

class Texture2D;

// Resizing a texture in place with bilinear filtering. Each new pixel samples the old
// picture at its centre's position (edges clamped), mixing the four nearest pixels in
// proportion. The rows are shared out among worker threads, which all finish before the
// call returns; every row is worked out the same way on whichever thread, so the result
// is the same bytes for any number of threads.
class TextureScale {
public:
    // `threads` 0 uses every hardware thread. A size not supported is logged by the
    // texture and leaves it as it was (false); an empty texture becomes transparent black.
    static bool Bilinear(Texture2D& texture, int newWidth, int newHeight, int threads = 0);

private:
    TextureScale() = delete;
};

} // namespace engine
