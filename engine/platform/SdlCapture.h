#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/CaptureSource.h"

namespace engine {

// The desktop's default capture device, through SDL2, behind the microphone.
class SdlCapture : public CaptureSource {
public:
    // Nullptr, with `error` saying why, when the machine has no capture device.
    static std::shared_ptr<SdlCapture> Find(std::string& error);
    ~SdlCapture() override;

    const std::string& deviceName() const override { return name_; }
    bool Open(int frequency) override;
    void Close() override;
    void Take(std::vector<float>& out) override;

    // The name of a device whose driver gives it none.
    static constexpr const char* kUnnamed = "Microphone";

private:
    explicit SdlCapture(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::uint32_t device_ = 0;
};

} // namespace engine
