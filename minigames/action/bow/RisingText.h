#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

// A floating text of the bow game: it rises one unit a second, fading out over 2 s, facing
// the camera, and is gone when it has faded.
class RisingText : public engine::Behaviour {
public:
    static constexpr const char* kCamera = "Main Camera";

    engine::Vector3 crds_delta{0, 1, 0};
    float alpha = 1.f;
    float life_loss = 0.5f;
    engine::Camera* cam = nullptr;
    engine::Color color = engine::Color::white();

    void Start() override;
    void Update() override;

    // A copy of the floating-text template `original`, named `name`, showing `text` at `at`.
    static engine::GameObject* Show(engine::GameObject* original, const std::string& name, const std::string& text,
                                    const engine::Vector3& at);
};
