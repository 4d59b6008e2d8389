/*
 * Measures the template in Start, then hands its size and the screen edges to the subclass's
 * Lay(), which fills an array of references through LayWall or LayRow. Without a template nothing
 * is laid.
 */
#include "minigames/action/bird/WallSpikes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Renderer.h"
#include "engine/math/Quaternion.h"
#include "minigames/action/bird/Score.h"
#include "minigames/action/bird/ScreenEdges.h"

namespace {
constexpr float kFirstY = -3.4f, kWallStep = 1.3f, kRowStep = 1.2f, kRowSpeedStep = 0.1f;
constexpr int kRowSide = 11;
} // namespace

void WallSpikes::Start() {
    if (!spike) return;
    const auto* renderer = spike->GetComponentInChildren<engine::Renderer>(true);
    const engine::Vector3 size = renderer ? renderer->bounds().size() : engine::Vector3{};
    Lay(ScreenEdges::Now(), size.x, size.y);
}

// Dereferences `spike`, so it may run only after Start's check.
engine::ObjectRef WallSpikes::Copy(engine::Vector3 at) const {
    engine::GameObject* copy = engine::GameObject::Instantiate(*spike, spikeParent);
    copy->transform().SetPosition(at);
    copy->transform().SetRotation(engine::Quaternion::identity());
    return copy;
}

void SideSpikes::LayWall(std::array<engine::ObjectRef, 11>& wall, float x, float h) const {
    // For h = 1 the spikes stand at y = -3.4, -2.1 and so on up to 9.6.
    for (std::size_t k = 0; k < wall.size(); ++k) wall[k] = Copy({x, kFirstY + kWallStep * static_cast<float>(k) * h, 0});
}

void RowSpikes::LayRow(std::array<engine::ObjectRef, 25>& row, float c, float y, float w) const {
    // Slots 1 and 24 get no spike below and stay empty.
    row = {};
    row[0] = Copy({c, y, 0});
    for (int k = 1; k <= kRowSide; ++k) {
        // Pair k takes slots 2k and 2k + 1, from 2 and 3 up to 22 and 23.
        row[static_cast<std::size_t>(2 * k)] = Copy({c - kRowStep * static_cast<float>(k) * w, y, 0});
        row[static_cast<std::size_t>(2 * k + 1)] = Copy({c + kRowStep * static_cast<float>(k) * w, y, 0});
    }
}

void RowSpikes::Update() {
    // Score 0 gives speed 0.1, score 9 gives 1.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetSpeed((static_cast<float>(Score::score) + 1.f) * kRowSpeedStep);
}
