#pragma once

namespace engine {
class GameObject;
}

// The full-screen panels shown after adverts, all hidden: the video-watched panel, the
// sleep drink's video panel and the in-game promotion panel.
struct AdvertPanelsObjects {
    engine::GameObject* videoWatched;
    engine::GameObject* sleepWatched;
    engine::GameObject* promotion;
};
AdvertPanelsObjects BuildAdvertPanels(engine::GameObject* canvas);
