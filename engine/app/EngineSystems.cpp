#include "engine/app/EngineSystems.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/HostAnswers.h"

namespace engine {
namespace {
// Host answers posted during the last frame arrive as by-name messages now.
void DeliverHostAnswers() {
    for (const HostAnswers::Answer& a : HostAnswers::TakeAll()) {
        if (GameObject::SendMessageTo(a.object, a.method, a.arg) < 0)
            Log::Info("host answer " + a.method + " for " + a.object + ": no such object");
    }
}
} // namespace

void InstallEngineSystems(Engine& engine) {
    Input::Reset();
    HostAnswers::Clear();
    // Input first: everything after it in the frame sees this frame's touches and keys.
    engine.AddFrameHook(Engine::Phase::FrameStart, Input::BeginFrame);
    engine.AddFrameHook(Engine::Phase::FrameStart, DeliverHostAnswers);
    // Physics: pointer events on colliders, contacts after each fixed step and after LateUpdate.
    Physics::Reset();
    Physics2D::Reset();
    ContactTracker::Reset();
    ColliderPointer::Reset();
    engine.AddFrameHook(Engine::Phase::FrameStart, ColliderPointer::BeginFrame);
    engine.AddFrameHook(Engine::Phase::AfterFixedStep, ContactTracker::FixedStep);
    engine.AddFrameHook(Engine::Phase::AfterLateUpdate, ContactTracker::EndFrame);
}

} // namespace engine
