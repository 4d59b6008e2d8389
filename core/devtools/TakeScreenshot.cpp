/*
 * Moves its object by keyboard and saves numbered screenshots. The number is loaded in Awake,
 * grows with each capture and is stored again on quitting; movement depends on `controlable`,
 * while captures do not.
 */
#include "core/devtools/TakeScreenshot.h"

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenCapture.h"

void TakeScreenshot::Awake() {
    if (resetIndex) engine::PlayerPrefs::SetInt(PrefKeys::kScreenshotIndex, 0);
    // The folder is made with the first screenshot written into it; one outside the data
    // folder is refused at every capture.
    const int stored = engine::PlayerPrefs::GetInt(PrefKeys::kScreenshotIndex, 0);
    // Numbering starts at 1: a stored 0, whether from a reset or from no saved value, becomes 1.
    index = stored != 0 ? stored : 1;
}

void TakeScreenshot::Update() {
    if (!controlable) return;
    using engine::Input;
    using engine::KeyCode;
    const float step = moveSpeed * engine::Time::deltaTime();
    const float forward = Input::GetKey(KeyCode::LeftShift) ? step * kShiftFactor : step;
    if (Input::GetKey(KeyCode::W)) transform().Translate({0, 0, forward});
    // W and S are tested separately, so holding both cancels out, whereas A wins over D.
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

// The index has already moved past the last capture, so the stored value is the next number to
// use.
void TakeScreenshot::OnApplicationQuit() { engine::PlayerPrefs::SetInt(PrefKeys::kScreenshotIndex, index); }
