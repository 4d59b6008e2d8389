#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Rain drops running down the screen, as a screen effect: started and stopped by the
// by-name messages "Play" and "Stop". Headless it is only state.
class ScreenRain : public Behaviour {
public:
    void Play() { raining_ = true; }
    void Stop() { raining_ = false; }
    bool isRaining() const { return raining_; }
    const MethodTable& Methods() const override;

    static constexpr const char* kPlay = "Play";
    static constexpr const char* kStop = "Stop";

private:
    bool raining_ = false;
};

} // namespace engine
