/*
 * Counts frames in LateUpdate until the interval has passed, then stores the rate that OnGUI
 * draws.
 */
#include "core/devtools/FpsDisplay.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/GUI.h"

namespace {
constexpr const char* kLabel = "FPS:";
}

void FpsDisplay::LateUpdate() {
    const float now = engine::Time::time();
    dt = now - startTime;
    ++flameCnt;
    if (dt >= interval) {
        // Divides by the time really passed, not by the interval, and drops the fraction: 13
        // frames in 0.21 s give 61.
        fps = static_cast<int>(static_cast<float>(flameCnt) / dt);
        flameCnt = 0;
        startTime = now;
    }
}

void FpsDisplay::OnGUI() {
    const int w = engine::Application::screenWidth(), h = engine::Application::screenHeight();
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    // The text and its strip both take a tenth of the screen height, so they scale together.
    style.fontSize = h / 10;
    style.textColor = engine::Color::white();
    engine::GUI::Label({0.f, static_cast<float>(h - h / 10), static_cast<float>(w), static_cast<float>(h / 10)},
                       kLabel + std::to_string(fps), style);
}
