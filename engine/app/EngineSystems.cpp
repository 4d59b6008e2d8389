#include "engine/app/EngineSystems.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/HostAnswers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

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
    Canvas::Reset();
    LayoutGroup::Reset();
    EventSystem::Reset();
    // Input first: everything after it in the frame sees this frame's touches and keys.
    engine.AddFrameHook(Engine::Phase::FrameStart, Input::BeginFrame);
    engine.AddFrameHook(Engine::Phase::FrameStart, DeliverHostAnswers);
    // UI: pointer events from this frame's input; layout once the behaviours have moved things.
    engine.AddFrameHook(Engine::Phase::FrameStart, EventSystem::ProcessPointer);
    engine.AddFrameHook(Engine::Phase::AfterLateUpdate, Canvas::ForceUpdateCanvases);
}

} // namespace engine
