#pragma once
#include <memory>

namespace engine {
class GameObject;
}

// The hidden object that keeps the templates built from the packages and the power-up
// data, so that they outlive the runner's scene (they are built once per app run). The
// tables that point into it forget it when it goes (an engine reset).
class RunnerTemplates {
public:
    static constexpr const char* kRootName = "RunnerTemplates";

    // The root, made (hidden, kept across scene loads) when it does not exist.
    static engine::GameObject& Root();
    // Whether the root made last still exists.
    static bool Alive();
    // Stands for the root that exists now (made when there is none); expires with it. A
    // table of templates keeps the one it was filled under.
    static std::weak_ptr<int> Token();

private:
    static inline engine::GameObject* s_Root = nullptr;
    static inline std::weak_ptr<int> s_Alive;
};
