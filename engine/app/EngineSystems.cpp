#include "engine/app/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gfx/MaterialLibrary.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/input/Input.h"
#include "engine/io/WebRequest.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/util/Random.h"
#include "engine/util/Tween.h"

namespace engine {
void InstallEngineSystems(Engine& engine) {
    // Every service starts empty.
    Input::Reset();
    HostAnswers::Clear();
    StoreService::ClearPending();
    WebRequest::Reset();
    Random::InitState(Random::startSeed());
    TextureLibrary::Clear();
    SpriteLibrary::Clear();
    MaterialLibrary::Clear();
    Shader::Reset();
    RenderSettings::Reset();
    Tween::Reset();
    AudioSystem::Reset();
    Canvas::Reset();
    LayoutGroup::Reset();
    EventSystem::Reset();
    GUI::Reset();
    AnimationSystem::Reset();
    Physics::Reset();
    Physics2D::Reset();
    LayerMask::Reset();
    ContactTracker::Reset();
    World2D::Reset();
    ColliderPointer::Reset();

    // Frame start. Input first: everything after it sees this frame's touches and keys.
    engine.AddFrameHook(Engine::Phase::FrameStart, Input::BeginFrame);
    // A screen size asked for during the last frame holds from this one on.
    engine.AddFrameHook(Engine::Phase::FrameStart, Application::ApplyPendingResolution);
    // Audio before anything that can start a sound, so a sound starts at 0 in its frame.
    engine.AddFrameHook(Engine::Phase::FrameStart, AudioSystem::Advance);
    engine.AddFrameHook(Engine::Phase::FrameStart, HostAnswers::DeliverPending);
    engine.AddFrameHook(Engine::Phase::FrameStart, StoreService::DeliverPending);
    engine.AddFrameHook(Engine::Phase::FrameStart, WebRequest::CompletePending);
    // Pointer events from this frame's input: UI elements, then colliders.
    engine.AddFrameHook(Engine::Phase::FrameStart, EventSystem::ProcessPointer);
    engine.AddFrameHook(Engine::Phase::FrameStart, ColliderPointer::BeginFrame);
    engine.AddFrameHook(Engine::Phase::FrameStart, GUI::BeginFrame);
    // The 2D and 3D bodies move after each fixed step's FixedUpdate, then the contacts are
    // told.
    engine.AddFrameHook(Engine::Phase::AfterFixedStep, World2D::FixedStep);
    engine.AddFrameHook(Engine::Phase::AfterFixedStep, Rigidbody::FixedStep);
    engine.AddFrameHook(Engine::Phase::AfterFixedStep, ContactTracker::FixedStep);
    // Animation, then tweens, after the updates and routines, before the late updates.
    engine.AddFrameHook(Engine::Phase::BeforeLateUpdate, AnimationSystem::Step);
    engine.AddFrameHook(Engine::Phase::BeforeLateUpdate, Tween::Advance);
    // After the late updates: UI layout, and the contacts of objects moved or removed.
    engine.AddFrameHook(Engine::Phase::AfterLateUpdate, Canvas::ForceUpdateCanvases);
    engine.AddFrameHook(Engine::Phase::AfterLateUpdate, ContactTracker::EndFrame);
    // The immediate-mode pass follows these hooks.
    engine.AddFrameHook(Engine::Phase::AfterLateUpdate, GUI::BeginPass);
}

} // namespace engine
