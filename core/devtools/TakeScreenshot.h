#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Desktop screenshots on L with a free camera: W and S move the object along its own z
// (four times as fast with Left Shift held), A and D along its x; each L writes the screen,
// enlarged `resolution` times, to `customPath` + `imageName` + index + ".png" inside the
// writable data folder (the folder is made with the first one). The index is kept under
// "ScreenshotIndex" when the app quits.
class TakeScreenshot : public engine::Behaviour {
public:
    static constexpr const char* kDefaultPath = "Screenshots/";
    static constexpr float kShiftFactor = 4.f;

    bool controlable = false;
    float moveSpeed = 1.f;
    int resolution = 3;
    std::string imageName = "Screenshot_";
    std::string customPath = kDefaultPath;  // inside the writable data folder
    bool resetIndex = false;
    int index = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
};
