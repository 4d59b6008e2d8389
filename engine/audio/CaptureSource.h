#pragma once
#include <string>
#include <vector>

namespace engine {

// A real capture device behind the microphone (engine/audio/Microphone.h): the platform
// layer gives one where the machine has a microphone.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // The name the microphone lists the device under.
    virtual const std::string& deviceName() const = 0;
    // Starts listening, mono at `frequency` Hz; false when the device will not.
    virtual bool Open(int frequency) = 0;
    virtual void Close() = 0;
    // Moves what the device has heard since the last call to the end of `out`, -1 to 1.
    virtual void Take(std::vector<float>& out) = 0;
};

} // namespace engine
