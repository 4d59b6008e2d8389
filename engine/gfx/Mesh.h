#pragma once
#include <memory>
#include <string>

namespace engine {

// A shape to draw, known by its name (the drawing service makes a placeholder of it).
// Meshes are shared: several filters may show one.
class Mesh {
public:
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> Named(std::string name) { return std::make_shared<Mesh>(std::move(name)); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

} // namespace engine
