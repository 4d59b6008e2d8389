/*
 * On a key press, requests a window size, captures the screen under a numbered name and stores the
 * next number straight away, so numbering carries on in the next run.
 */
#include "core/devtools/takeScreenShot.h"

#include "base/PrefKeys.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/ScreenCapture.h"

namespace {
constexpr const char* kPrefix = "ScreenShot-";
}

void takeScreenShot::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::G)) return;
    engine::Application::SetResolution(kWidth, kHeight, false);
    // The name uses the size reported at this moment: at 1920 x 1080 the first file is
    // "ScreenShot-1920X1080-0.png".
    resolution = std::to_string(engine::Application::screenWidth()) + "X" + std::to_string(engine::Application::screenHeight());
    const int n = engine::PlayerPrefs::GetInt(PrefKeys::kNumber, 0);
    engine::ScreenCapture::CaptureScreenshot(kPrefix + resolution + "-" + std::to_string(n) + ".png");
    engine::PlayerPrefs::SetInt(PrefKeys::kNumber, n + 1);
}
