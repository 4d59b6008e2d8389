#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

// How a surface is drawn: its main texture (with the part of it shown, as an offset and
// a scale in texture coordinates), a tint and the name of the shader.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    Color color = Color::white();
    std::string shader = "Standard";

private:
    std::string name_;
};

} // namespace engine
