#pragma once

namespace engine {
class GameObject;
class Image;
}

// The covers over the house: the splash "Splash" and the loading cover "ShowLoading" (shown
// until the house has opened), the dark cover "Crno" (hidden), the runner's loading panel
// "LoadingRunnerPanel" with its bar "LoadingRunner" (hidden), the mini-games' loading object
// "MiniGameLoader" and the crop-ready panel "PanelGotovaHrana" (hidden).
struct CoversObjects {
    engine::GameObject* Splash;
    engine::GameObject* ShowLoading;
    engine::GameObject* Crno;
    engine::GameObject* LoadingRunnerPanel;
    engine::Image* LoadingRunner;
    engine::GameObject* MiniGameLoader;
    engine::GameObject* PanelGotovaHrana;
};
CoversObjects BuildCovers(engine::GameObject* canvas);
