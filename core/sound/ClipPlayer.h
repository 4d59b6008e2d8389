#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
}

// Puts a clip on a source and plays it (cutting what the source played), at a volume
// when one is given, else at the source's own.
//
// Log line: "sound <owner>: no source or clip to play" (nothing plays).
class ClipPlayer {
public:
    static void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                     std::optional<float> volume, const std::string& owner);

private:
    ClipPlayer() = delete;
};
