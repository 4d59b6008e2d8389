#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

// The bird list: a tile for each of the six birds, a locked one showing its price in
// candies (with its buy button) or an owned one showing the bird (with its choose
// button), from the top down. Bird 0 is always owned. The back key opens the menu.
//
// Log line: "Unlocked<bird>=<stored value>" for each tile built.
class InitBuyNewBird : public engine::Behaviour {
public:
    static constexpr int kBirds = 6;
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kValue = "Value";
    static constexpr const char* kBirdSprite = "BirdSprite";

    engine::GameObject* Cube = nullptr;    // a locked bird's tile
    engine::GameObject* TransO = nullptr;  // an owned bird's tile
    engine::GameObject* birdParent = nullptr;
    std::shared_ptr<engine::Sprite> birdGfx0, birdGfx1, birdGfx2, birdGfx3, birdGfx4, birdGfx5;
    engine::GameObject* tmp = nullptr;
    engine::Vector3 pos{};

    static inline std::array<engine::ObjectRef, kBirds> birds{};
    // Build the list again in the next frame.
    static inline bool osvezi = false;

    void Start() override;
    void Update() override;

    // The price of a bird in candies, by its tile's name; 0 for any other name.
    static int Price(const std::string& bird);
    // Destroys the tiles of the list.
    static void Clear();

private:
    void FillBackground() const;
    void Build();
};
