/*
 * Keeps a table of named devices, each with a queue of pending samples and at most one running
 * capture, in a single state object that the static methods share. Start attaches a capture to a
 * device, and Feed or the real source adds to its queue. Advance works out from the clock how many
 * frames each capture should hold by now, and Fill moves them from the queue into the clip. The
 * clock alone sets the pace, so a short queue gives silence, not a late capture.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "engine/audio/CaptureSource.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Capture {
    // Shared with the caller of Start, who may keep the clip after the capture ends or drop it
    // while the capture runs.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int frequency = 0;
    double startTime = 0;
    // Runs on past the clip's length when looping, so the write position is this modulo the
    // length: 25 frames into a 10-frame clip, the next goes to frame 5.
    std::int64_t captured = 0;  // frames written since the start
};

struct Device {
    // A maxFreq of 0 means no limit, as Start checks the range only when it is above 0.
    int minFreq = 0, maxFreq = 0;
    std::deque<float> pending;
    std::optional<Capture> capture;
};

struct State {
    std::vector<std::string> names{Microphone::kDefaultDevice};
    std::map<std::string, Device> devices{{Microphone::kDefaultDevice, Device{}}};
};

State& state() {
    static State* s = new State;  // never destroyed: clips may be read during exit
    return *s;
}

std::shared_ptr<CaptureSource>& source() {
    static auto* s = new std::shared_ptr<CaptureSource>;
    return *s;
}

// The list as it stands with no captures: the real device alone, or the stand-in's.
void ListDevices() {
    State& s = state();
    // Overwrites the object in place, dropping each capture, queue and rate range; references to
    // the state stay good, but pointers to its devices do not.
    s = State{};
    if (const auto& real = source()) {
        s.names = {real->deviceName()};
        s.devices.clear();
        s.devices.try_emplace(real->deviceName());
    }
}

bool IsReal(const std::string& name) { return source() && source()->deviceName() == name; }

// At most a second of the real device's input waits.
void TakeFromSource(Device& d) {
    static std::vector<float> heard;
    heard.clear();
    source()->Take(heard);
    d.pending.insert(d.pending.end(), heard.begin(), heard.end());
    // The capture's rate is one second of mono frames: at 16000 Hz a queue of 16500 loses its
    // oldest 500. The device must have a capture here, which Advance checks first.
    const std::size_t keep = static_cast<std::size_t>(std::max(1, d.capture->frequency));
    if (d.pending.size() > keep) d.pending.erase(d.pending.begin(), d.pending.end() - static_cast<std::ptrdiff_t>(keep));
}

// The device of that name ("" is the first one), or nullptr (logged).
Device* FindDevice(const std::string& name, std::string* resolved = nullptr) {
    State& s = state();
    const std::string& key = name.empty() && !s.names.empty() ? s.names.front() : name;
    auto it = s.devices.find(key);
    if (it == s.devices.end()) {
        Log::Warning("microphone: no device " + (name.empty() ? std::string("(default)") : name));
        return nullptr;
    }
    if (resolved) *resolved = key;
    return &it->second;
}

// Brings the capture up to `target`, a total counted from its start and not a number to add.
// Frames the queue cannot supply count as silence.
void Fill(Device& d, std::int64_t target) {
    Capture& c = *d.capture;
    const std::int64_t length = c.clip->samples();
    const std::int64_t n = target - c.captured;
    // Less than a whole new frame, or a clock that went back, writes nothing, so the count never
    // falls.
    if (n <= 0) return;
    const std::size_t k = static_cast<std::size_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(d.pending.size())));
    std::vector<float> fed(d.pending.begin(), d.pending.begin() + static_cast<std::ptrdiff_t>(k));
    d.pending.erase(d.pending.begin(), d.pending.begin() + static_cast<std::ptrdiff_t>(k));
    if (c.captured + n <= length) {
        // Frames not written before in this clip are silence already.
        if (k > 0) c.clip->SetData(fed.data(), static_cast<int>(k), static_cast<int>(c.captured));
    } else {
        // The clip has wrapped: the step's last `m` frames overwrite what was there,
        // silence included.
        const std::int64_t m = std::min(n, length);
        // With length 10, 8 captured and a target of 21, n is 13 and m is 10, so the first 3
        // frames are skipped, as later ones in this step would overwrite them. Writing then starts
        // at frame (8 + 3) % 10 = 1.
        const std::int64_t first = n - m;
        std::vector<float> tail(static_cast<std::size_t>(m), 0.f);
        for (std::int64_t i = first; i < static_cast<std::int64_t>(k); ++i)
            tail[static_cast<std::size_t>(i - first)] = fed[static_cast<std::size_t>(i)];
        c.clip->SetData(tail.data(), static_cast<int>(m), static_cast<int>((c.captured + first) % length));
    }
    // Set to the target even when fewer samples were waiting, which keeps the capture in step with
    // the clock.
    c.captured = target;
}

} // namespace

const std::vector<std::string>& Microphone::devices() { return state().names; }

void Microphone::SetDevices(std::vector<std::string> names) {
    State& s = state();
    s.names = std::move(names);
    // A device taken away ends its capture and loses what was fed to it.
    std::erase_if(s.devices, [&](const auto& entry) {
        return std::find(s.names.begin(), s.names.end(), entry.first) == s.names.end();
    });
    // A device that stays keeps its capture, queue and rates, because try_emplace leaves an
    // existing entry alone.
    for (const std::string& n : s.names) s.devices.try_emplace(n);
}

void Microphone::GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) {
    minFreq = maxFreq = 0;
    if (Device* d = FindDevice(device)) {
        minFreq = d->minFreq;
        maxFreq = d->maxFreq;
    }
}

void Microphone::SetDeviceCaps(const std::string& device, int minFreq, int maxFreq) {
    if (Device* d = FindDevice(device)) {
        d->minFreq = std::max(0, minFreq);
        // The maximum is raised to the minimum when below it, so 8000 and 4000 become 8000 to
        // 8000; std::clamp in Start needs the bounds in order.
        d->maxFreq = std::max(d->minFreq, maxFreq);
    }
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    std::string name;
    Device* d = FindDevice(device, &name);
    if (!d) return nullptr;
    // The checks from here to the buffer length touch nothing on the device, so a request they
    // reject leaves a running capture going.
    const char* reason = nullptr;
    if (lengthSec < 1 || lengthSec > kMaxLengthSec) reason = "length outside 1-3600 s";
    else if (frequency < 1) reason = "rate below 1 Hz";
    if (reason) {
        Log::Error("microphone " + name + ": capture rejected: " + reason);
        return nullptr;
    }
    if (d->maxFreq > 0 && (frequency < d->minFreq || frequency > d->maxFreq)) {
        const int used = std::clamp(frequency, d->minFreq, d->maxFreq);
        Log::Warning("microphone " + name + ": rate " + std::to_string(frequency) + " Hz outside " +
                     std::to_string(d->minFreq) + "-" + std::to_string(d->maxFreq) + " Hz, capturing at " +
                     std::to_string(used) + " Hz");
        frequency = used;
    }
    // Tested after the rate is clamped and in 64 bits, since the clip's length is an int: 3600 s
    // at 600000 Hz would be 2160000000 frames, above 2147483647.
    if (static_cast<std::int64_t>(lengthSec) * frequency > std::numeric_limits<int>::max()) {
        Log::Error("microphone " + name + ": capture rejected: buffer too long");
        return nullptr;
    }
    if (IsReal(name)) {
        source()->Close();
        if (!source()->Open(frequency)) {
            Log::Error("microphone " + name + ": the device does not open");
            // The old capture lost its input when the source was closed above, so it ends too.
            d->capture.reset();
            return nullptr;
        }
        d->pending.clear();  // what it heard before belongs to no capture
    }
    auto clip = AudioClip::Create(kClipName, lengthSec * frequency, 1, frequency);
    if (!clip) return nullptr;
    // Replaces any capture still there, which puts the frame count back to 0.
    d->capture.emplace();
    d->capture->clip = clip;
    d->capture->loop = loop;
    d->capture->frequency = frequency;
    d->capture->startTime = Time::unscaledTimeAsDouble();
    return clip;
}

void Microphone::End(const std::string& device) {
    std::string name;
    if (Device* d = FindDevice(device, &name)) {
        if (d->capture && IsReal(name)) source()->Close();
        d->capture.reset();
    }
}

bool Microphone::IsRecording(const std::string& device) {
    Device* d = FindDevice(device);
    return d && d->capture;
}

int Microphone::GetPosition(const std::string& device) {
    Device* d = FindDevice(device);
    if (!d || !d->capture) return 0;
    return static_cast<int>(d->capture->captured % d->capture->clip->samples());
}

void Microphone::Feed(std::span<const float> samples, const std::string& device) {
    if (Device* d = FindDevice(device)) d->pending.insert(d->pending.end(), samples.begin(), samples.end());
}

std::size_t Microphone::pendingSamples(const std::string& device) {
    Device* d = FindDevice(device);
    return d ? d->pending.size() : 0;
}

void Microphone::Advance(double now) {
    for (auto& [name, d] : state().devices) {
        if (!d.capture) continue;
        // Taken before Fill, so what the device has just heard can go into this step.
        if (IsReal(name)) TakeFromSource(d);
        Capture& c = *d.capture;
        const std::int64_t length = c.clip->samples();
        // The small addition saves a frame that rounding left just short: 479.9999999 gives 480,
        // not 479.
        std::int64_t target = static_cast<std::int64_t>(std::floor((now - c.startTime) * c.frequency + 1e-6));
        // The cap also keeps a capture that does not loop out of Fill's wrapping branch.
        if (!c.loop) target = std::min(target, length);
        Fill(d, target);
        if (!c.loop && c.captured >= length) {  // the clip is full
            if (IsReal(name)) source()->Close();
            // Ends the life of what `c` refers to, so nothing may use it after this.
            d.capture.reset();
        }
    }
}

void Microphone::Reset() {
    if (source()) source()->Close();
    ListDevices();
}

void Microphone::SetSource(std::shared_ptr<CaptureSource> real) {
    if (source()) source()->Close();
    // The old source is closed while still held, and the list is rebuilt after the change because
    // it takes its name from the new one.
    source() = std::move(real);
    ListDevices();
}

} // namespace engine
