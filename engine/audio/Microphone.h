#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class CaptureSource;

// The capture devices, as a stand-in that runs with the frame clock. By default there is
// one device, "Built-in Microphone", that reports no rate range (0, 0: any rate, as phones
// do). Tests and the driver may change both.
//
// A capture fills a mono clip at its rate as unscaled time runs: each frame the capture
// position moves on by the frame's length times the rate. The new samples come from the
// device's pending input (Feed), oldest first; when nothing is pending they are silence.
// What is fed while no capture runs waits for the next one. A looping capture wraps to
// the start of its clip; one that does not loop stops when its clip is full.
//
// A real device can stand behind the list (SetSource): it is then the one device, opened
// at the capture's rate when a capture starts and closed when it ends; what it hears is
// its pending input, of which at most a second waits (the oldest goes first).
//
// A device named "" is the first device. Log lines:
//   "microphone: no device <name>"                  a device that is not in the list
//   "microphone <name>: capture rejected: <reason>" Start with a bad length or rate
//   "microphone <name>: the device does not open"   the real device refused the capture
//   "microphone <name>: rate <r> Hz outside <min>-<max> Hz, capturing at <c> Hz"
class Microphone {
public:
    static const std::vector<std::string>& devices();
    static void GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq);
    // Starts a fresh capture of `lengthSec` seconds (1 to 3600) at `frequency` Hz; a capture
    // already running on the device ends first. The clip is named "Microphone". nullptr
    // (logged) for an unknown device or a bad length or rate.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    // The frame of the capture clip that the next sample goes to; 0 when not recording.
    static int GetPosition(const std::string& device);

    // Feeding (tests, the driver). Samples are mono, -1 to 1.
    static void Feed(std::span<const float> samples, const std::string& device = "");
    static std::size_t pendingSamples(const std::string& device = "");
    static void SetDevices(std::vector<std::string> names);
    static void SetDeviceCaps(const std::string& device, int minFreq, int maxFreq);
    // Puts a real device in place of the list; nullptr takes it away (the stand-in device
    // comes back). Reset keeps it.
    static void SetSource(std::shared_ptr<CaptureSource> source);

    // Moves running captures on to the unscaled time `now` (the audio frame step).
    static void Advance(double now);
    // One default device (the real one, where one is set), no captures, nothing pending.
    static void Reset();

    static constexpr const char* kDefaultDevice = "Built-in Microphone";
    static constexpr const char* kClipName = "Microphone";
    static constexpr int kMaxLengthSec = 3600;

private:
    Microphone() = delete;
};

} // namespace engine
