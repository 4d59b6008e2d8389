#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a RIFF/WAVE file held in memory: 16-bit integer PCM or 32-bit float samples, 1 to
// 8 channels (the extensible format header is read for the same two encodings). Other
// chunks are skipped. Strict: a truncated chunk, a missing "fmt " or "data" chunk, a data
// size that is not whole frames or any other encoding is refused with a reason.
class WavReader {
public:
    // The clip named `name`, or nullptr with `error` saying why.
    static std::shared_ptr<AudioClip> Parse(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                            std::string& error);

private:
    WavReader() = delete;
};

} // namespace engine
