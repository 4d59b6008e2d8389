#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}
class GameManagerData;

// Snaps the clock jump's level list to whole pages of `delta` UI units: it opens on the
// page of the current level (20 levels a page), and a swipe that ends between the first
// and the fifth page glides to the page it was heading for.
class ScrollViewControl : public engine::Behaviour {
public:
    float speedScroll = 0.2f;
    GameManagerData* gameData = nullptr;
    engine::RectTransform* _rectTran = nullptr;
    float beginMouse = 0.f;
    int delta = 800;
    engine::Vector3 newPosition{};
    bool move = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void MoveLerp();
};
