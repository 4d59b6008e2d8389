#pragma once
#include <memory>
#include <string>

#include "minigames/action/bird/PressedSprite.h"

namespace engine {
class GUISkin;
}

// A button of the bird game's menu: it loads the scene `Level` (counting the games begun
// when that is the play scene), or, as the quit button, opens the exit prompt. Every menu
// button also watches the back key, which opens one prompt while none is open.
class OnClickScript : public PressedSprite {
public:
    static constexpr float kPromptZ = -2.f;
    // An exit prompt is open.
    static inline bool shExit = false;

    std::shared_ptr<engine::GUISkin> skin;
    engine::GameObject* ExitObject = nullptr;
    std::string Level;
    bool isQuit = false;

    void Update() override;

protected:
    void Click() override;

private:
    void OpenPrompt();
};
