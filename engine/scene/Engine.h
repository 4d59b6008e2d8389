#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// The world: loaded scenes, every behaviour in creation order, the routines and
// invokes, and the frame loop that drives them (the order is in ExecutionOrder.h).
class Engine {
public:
    // Points in the frame where engine services (input, physics, animation, UI) run.
    enum class Phase { FrameStart, AfterFixedStep, BeforeLateUpdate, AfterLateUpdate };

    static Engine& Get();

    // Tears down every scene and persistent object, clears routines, invokes and frame
    // hooks and puts the clocks back to 0. Registered scenes stay.
    void Reset();

    // Runs one frame of the given length (the headless length by default).
    void Step();
    void Step(double seconds);
    void StepFrames(int frames);
    void RunSeconds(double seconds);

    void AddFrameHook(Phase phase, std::function<void()> hook);

    // Application events, delivered to every active and enabled behaviour of every scene.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    // Runs the quit handlers, unloads everything and flushes the preferences.
    void Quit();

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Where new root objects go: the scene being built, else the active scene.
    Scene& targetScene() { return building_ ? *building_ : *active_; }
    bool building() const { return buildDepth_ > 0; }

    // Replaces the active scene with a new one built by `builder` (used by SceneManager).
    // `unloaded` runs once the old scene's behaviours are disabled and destroyed, before
    // the new scene is built.
    void SwitchScene(int buildIndex, const std::string& name, const std::function<void()>& builder,
                     const std::function<void()>& unloaded = {});
    // Builds objects with their wake-up deferred to the end, then wakes them in creation order.
    void BuildDeferred(const std::function<void()>& build);

    std::size_t behaviourCount() const;

    // Called by objects and behaviours.
    void OnBehaviourAdded(Behaviour& b);
    void ForgetBehaviour(Behaviour& b);
    void WakeBehaviour(Behaviour& b);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void OnObjectActivated(GameObject& o);
    void OnObjectDeactivated(GameObject& o);
    void ScheduleDestroy(GameObject* object, float delay);
    void ScheduleDestroy(Component* component, float delay);

private:
    Engine();
    ~Engine();
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(Phase phase);
    void ProcessDestroys();
    void Teardown(const std::vector<Behaviour*>& behaviours);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Compact();

    bool dying_ = false;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Behaviour*> pendingWake_;

    std::vector<Behaviour*> behaviours_;  // creation order; destroyed ones are null until compacted
    bool needsCompact_ = false;
    std::uint64_t nextOrder_ = 1;
    std::vector<Behaviour*> startQueue_;

    struct PendingDestroy {
        std::weak_ptr<int> alive;
        GameObject* object = nullptr;
        Component* component = nullptr;
        double due = 0;
    };
    std::vector<PendingDestroy> destroys_;

    struct Hook {
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;

    RoutineScheduler routines_;
    InvokeScheduler invokes_;
};

} // namespace engine
