#pragma once
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace engine {
class Image;
}

// A scene loading in the background with its activation held, shown on a bar: each
// frame the load's progress is added to the bar's fill, and once the progress reaches
// 0.9 the scene may activate. Shared by the loading screens.
class HeldLoad {
public:
    void Begin(int buildIndex);
    // Once per frame.
    void Step(engine::Image* bar);
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return async_; }

private:
    std::shared_ptr<engine::AsyncOperation> async_;
};
