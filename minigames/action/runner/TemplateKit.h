#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
}

// Small pieces the template builders share.
namespace TemplateKit {
// An object under `parent` drawn as the mesh of that name.
engine::GameObject* Shape(const std::string& name, engine::GameObject* parent, const std::string& mesh);
// A silent clip of that name and length (the recorded sounds are not in the repository);
// none for a length of 0 or less.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds);
} // namespace TemplateKit
