#pragma once

namespace engine {
class Button;
class GameObject;
}

// The pause and quit panel "QuitPanel" (hidden) with its go-on button "NoQuitButton" and its
// quit button "QuitButton".
struct PausePanelObjects {
    engine::GameObject* QuitPanel;
    engine::Button* NoQuit;
    engine::Button* Quit;
};
PausePanelObjects BuildPausePanel(engine::GameObject* canvas);
