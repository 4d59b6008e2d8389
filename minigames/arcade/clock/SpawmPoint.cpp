/*
 * Keeps the grid of places where survival clocks can stand. SetPoint builds and shuffles it; from
 * then on the first `active` entries are the places in use and the rest are free. GetRandomPoint
 * keeps that split by swapping entries.
 */
#include "minigames/arcade/clock/SpawmPoint.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/util/Random.h"

void SpawmPoint::SetPoint() {
    const engine::Camera* camera = engine::Camera::main();
    // The spacing follows the camera's size; without a camera it is 0 and the points all fall on
    // the origin.
    const float g = (camera ? camera->orthographicSize() : 0.f) / deltaPoint;
    Points.clear();
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j)
            Points.push_back({g * (static_cast<float>(i) - 2.5f), g * (static_cast<float>(j) - 1.5f), 0});
    RandomBeginPoint();
}

// A shuffle of the front only: entry i swaps with itself or a later one, so the places in use are
// random and no grid entry is used twice.
void SpawmPoint::RandomBeginPoint() {
    const int count = static_cast<int>(Points.size());
    for (int i = 0; i < active && i < count; ++i)
        std::swap(Points[static_cast<std::size_t>(i)], Points[static_cast<std::size_t>(engine::Random::Range(i, count))]);
}

engine::Vector3 SpawmPoint::GetRandomPoint(int index) {
    const int count = static_cast<int>(Points.size());
    if (index < 0 || index >= count) return {};
    const int k = engine::Random::Range(active, count);
    // The old place moves into the free part and can be drawn again later. A draw outside the list
    // leaves the clock where it was.
    if (k < count) std::swap(Points[static_cast<std::size_t>(k)], Points[static_cast<std::size_t>(index)]);
    return Points[static_cast<std::size_t>(index)];
}

const engine::MethodTable& SpawmPoint::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SpawmPoint>(Behaviour::Methods()).Add("SetPoint", &SpawmPoint::SetPoint);
    return table;
}
