#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class PressedSprite;

// What the bird game's scenes share: sprite buttons standing in the world, seen by an
// orthographic camera 5 units high each way.
namespace BirdKit {

inline constexpr float kCameraHalfHeight = 5.f;

// A sprite of that name and size (in world units) on a new object at `at`.
engine::GameObject* SpriteObject(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                                 float size = 1.f);
// Makes `button` a sprite button of `size`: a collider the pointer finds, its two
// sprites, and a sound.
void MakeButton(PressedSprite& button, engine::Vector2 size);
// A text mesh of that name at `at`.
engine::GameObject* Text(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                         const std::string& text = {});

} // namespace BirdKit
