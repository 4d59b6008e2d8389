#include "core/devtools/TakeScreenshot.h"

#include <filesystem>
#include <system_error>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolders.h"
#include "engine/io/SafePath.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenCapture.h"

namespace {
constexpr const char* kNoFolder = "screenshots: cannot make folder ";
}

void TakeScreenshot::Awake() {
    if (resetIndex) engine::PlayerPrefs::SetInt(PrefKeys::kScreenshotIndex, 0);
    if (!customPath.empty()) {
        // A folder outside the data folder is refused (logged by SafePath).
        if (auto folder = engine::SafePath::Join(engine::DataFolders::Writable(), customPath)) {
            std::error_code ec;
            if (!std::filesystem::exists(*folder, ec)) std::filesystem::create_directories(*folder, ec);
            if (ec) engine::Log::Error(kNoFolder + customPath + ": " + ec.message());
        }
    }
    const int stored = engine::PlayerPrefs::GetInt(PrefKeys::kScreenshotIndex, 0);
    index = stored != 0 ? stored : 1;
}

void TakeScreenshot::Update() {
    if (!controlable) return;
    using engine::Input;
    using engine::KeyCode;
    const float step = moveSpeed * engine::Time::deltaTime();
    const float forward = Input::GetKey(KeyCode::LeftShift) ? step * kShiftFactor : step;
    if (Input::GetKey(KeyCode::W)) transform().Translate({0, 0, forward});
    if (Input::GetKey(KeyCode::S)) transform().Translate({0, 0, -forward});
    if (Input::GetKey(KeyCode::A))
        transform().Translate({-step, 0, 0});
    else if (Input::GetKey(KeyCode::D))
        transform().Translate({step, 0, 0});
}

void TakeScreenshot::LateUpdate() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::L)) return;
    engine::ScreenCapture::CaptureScreenshot(customPath + imageName + std::to_string(index) + ".png", resolution);
    ++index;
}

void TakeScreenshot::OnApplicationQuit() { engine::PlayerPrefs::SetInt(PrefKeys::kScreenshotIndex, index); }
