#pragma once
#include "engine/core/Behaviour.h"

// Runs waiting routines for code that is not a behaviour. Made on first use, on an object
// of its own in the scene; it goes with that scene.
class CoroutineHandler : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "CoroutineHandler";

    static CoroutineHandler& instance();
    // Whether the handler exists now (it is not made by asking).
    static bool exists() { return m_Instance != nullptr; }
    static engine::RoutineId StartStaticCoroutine(engine::Routine routine);

    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline CoroutineHandler* m_Instance = nullptr;
};
