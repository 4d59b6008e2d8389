/*
 * Runs the life of behaviours: waking, starting, the calls of each frame, scene changes and
 * destruction. Behaviours sit in a slot list in creation order; forgetting one only empties its
 * slot, and Compact closes the gaps between passes, so the loops can go by index while handlers
 * add or remove. New behaviours wake at once or, during a build, when the outermost build ends,
 * and get Start at the beginning of a later frame. Destruction is queued and carried out at the
 * end of Step, with Teardown sending the handlers before the memory is freed.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/app/EngineSystems.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace engine {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine() : active_(std::make_unique<Scene>(-1, "")), persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    // Runs while the static in Get is still being constructed, so the systems must use the
    // reference passed here: a call to Get from inside would re-enter that construction, which is
    // undefined.
    InstallEngineSystems(*this);
}

Engine::~Engine() {
    // Makes ForgetBehaviour return at once while the scenes below free their behaviours, since the
    // lists it would edit are already emptied.
    dying_ = true;
    behaviours_.clear();
    startQueue_.clear();
    routines_.Clear();
    active_.reset();
    persistent_.reset();
}

void Engine::Reset() {
    // Unload everything with the usual handlers, so nothing is left pointing anywhere.
    std::vector<Behaviour*> all;
    for (Behaviour* b : behaviours_)
        if (b) all.push_back(b);
    // Handlers run while both scenes still exist; the objects are freed by the two assignments
    // that follow.
    Teardown(all);
    active_ = std::make_unique<Scene>(-1, "");
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    behaviours_.clear();
    startQueue_.clear();
    destroys_.clear();
    pendingWake_.clear();
    routines_.Clear();
    invokes_.Clear();
    hooks_.clear();
    building_ = nullptr;
    buildDepth_ = 0;
    needsCompact_ = false;
    // The frame length is a setting and outlives the reset; the rest of the time state goes back
    // to its defaults.
    const double frameLength = Time::state().frameLength;
    Time::state() = Time::State{};
    Time::state().frameLength = frameLength;
    SceneManager::Reset();
    // The hooks were dropped above, so the systems are installed again, as in the constructor.
    InstallEngineSystems(*this);
}

void Engine::AddFrameHook(Phase phase, std::function<void()> hook) { hooks_.push_back({phase, std::move(hook)}); }

void Engine::RunHooks(Phase phase) {
    // Hooks of one phase run in the order in which they were added.
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) hooks_[i].fn();
}

std::size_t Engine::behaviourCount() const {
    // Emptied slots remain in the list until Compact, so its size would count too many.
    return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b; }));
}

// ---- lifecycle -------------------------------------------------------------

void Engine::OnBehaviourAdded(Behaviour& b) {
    // The number keeps rising and gives the creation order that the sorts below go by; the slot is
    // just the present place in the list and changes in Compact.
    b.order_ = nextOrder_++;
    b.slot_ = behaviours_.size();
    behaviours_.push_back(&b);
    // Waking waits until the build is over, so that an Awake can find the other objects built
    // along with its own.
    if (building()) {
        pendingWake_.push_back(&b);
        return;
    }
    if (b.gameObject().activeInHierarchy()) WakeBehaviour(b);
}

void Engine::ForgetBehaviour(Behaviour& b) {
    if (dying_) return;
    if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
        // The slot is emptied and not erased, because a frame loop may be walking the list by
        // index at this moment.
        behaviours_[b.slot_] = nullptr;
        needsCompact_ = true;
    }
    b.slot_ = static_cast<std::size_t>(-1);
    std::erase(startQueue_, &b);
    std::erase(pendingWake_, &b);
    routines_.StopAll(&b);
    invokes_.CancelAll(&b);
}

void Engine::WakeBehaviour(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the call, so Awake runs once even if it leads back here.
        b.awoken_ = true;
        Guard(b, "Awake", [&] { b.Awake(); });
    }
    // Checked after Awake, which may have disabled, destroyed or hidden its own object, or already
    // brought about OnEnable.
    if (b.enabled_ && !b.enabledCalled_ && !b.destroyed() && b.gameObject().activeInHierarchy()) EnableBehaviour(b);
}

void Engine::EnableBehaviour(Behaviour& b) {
    b.enabledCalled_ = true;
    // Start comes once in a lifetime. The queued flag keeps a behaviour that is switched off and
    // on before its Start from being queued twice.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
    Guard(b, "OnEnable", [&] { b.OnEnable(); });
}

void Engine::DisableBehaviour(Behaviour& b) {
    b.enabledCalled_ = false;
    Guard(b, "OnDisable", [&] { b.OnDisable(); });
}

namespace {
// Objects whose shown state changes with `root`: those reached through active children.
void CollectShownChain(GameObject& root, std::vector<Behaviour*>& out) {
    for (const auto& c : root.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    // A child switched off by its own flag was hidden before and stays hidden, so nothing changes
    // for its subtree.
    for (const auto& ch : root.children())
        if (ch->activeSelf()) CollectShownChain(*ch, out);
}
} // namespace

void Engine::OnObjectActivated(GameObject& o) {
    if (building()) return;  // woken when the build ends
    std::vector<Behaviour*> list;
    CollectShownChain(o, list);
    for (Behaviour* b : list) {
        // An earlier handler in this loop may have destroyed this behaviour or hidden its object
        // again.
        if (b->destroyed() || !b->gameObject().activeInHierarchy()) continue;
        WakeBehaviour(*b);
    }
}

void Engine::OnObjectDeactivated(GameObject& o) {
    std::vector<Behaviour*> list;
    CollectShownChain(o, list);
    for (Behaviour* b : list) {
        if (b->gameObject().activeInHierarchy()) continue;
        // Hiding an object ends its routines, but invokes_ is left alone, so pending invokes are
        // not cancelled here.
        routines_.StopAll(b);
        // Behaviours that never got OnEnable, or already got OnDisable, are passed over, so the
        // two calls stay paired.
        if (b->enabledCalled_) DisableBehaviour(*b);
    }
}

void Engine::BuildDeferred(const std::function<void()>& build) {
    ++buildDepth_;
    const std::size_t first = pendingWake_.size();
    // A std::exception is logged and goes no further, so the depth is lowered again and whatever
    // was built before the error still wakes.
    try {
        build();
    } catch (const std::exception& e) {
        Log::Error(std::string("error while building objects: ") + e.what());
    }
    --buildDepth_;
    // An inner build leaves its behaviours in pendingWake_ for the outermost one, which wakes them
    // all together.
    if (buildDepth_ > 0) return;
    // Taken out of the list before any of them wakes, because an Awake may start a build of its
    // own that uses the same list.
    std::vector<Behaviour*> wake(pendingWake_.begin() + static_cast<std::ptrdiff_t>(first), pendingWake_.end());
    pendingWake_.resize(first);
    std::sort(wake.begin(), wake.end(), [](Behaviour* a, Behaviour* b) { return a->order_ < b->order_; });
    for (Behaviour* b : wake) {
        // An Awake earlier in this loop may have got rid of b, so its address is looked up in the
        // list before it is dereferenced.
        if (std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end()) continue;
        if (!b->destroyed() && b->gameObject().activeInHierarchy()) WakeBehaviour(*b);
    }
}

void Engine::SwitchScene(int buildIndex, const std::string& name, const std::function<void()>& builder,
                         const std::function<void()>& unloaded) {
    // Unload: every behaviour of the active scene, in creation order.
    std::vector<Behaviour*> old;
    for (const auto& root : active_->roots()) root->CollectBehaviours(old);
    std::sort(old.begin(), old.end(), [](Behaviour* a, Behaviour* b) { return a->order_ < b->order_; });
    Teardown(old);
    // Called after the last OnDestroy but while the old scene's objects still exist; the
    // assignment below frees them. The persistent scene is not touched.
    if (unloaded) unloaded();
    active_ = std::make_unique<Scene>(buildIndex, name);
    Compact();
    Time::state().levelLoadTime = Time::state().time;
    building_ = active_.get();
    BuildDeferred(builder);
    building_ = nullptr;
}

// Sends OnDisable to the whole group before the first OnDestroy, so in OnDisable a behaviour can
// still reach others of the group that have not been torn down. It frees nothing: that is left to
// the caller.
void Engine::Teardown(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* b : behaviours) {
        b->pendingDestroy_ = true;
        if (b->enabledCalled_) DisableBehaviour(*b);
    }
    for (Behaviour* b : behaviours) {
        // A behaviour that never woke gets no OnDestroy, just as it got no Awake.
        if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
        b->destroyed_ = true;
        routines_.StopAll(b);
        invokes_.CancelAll(b);
    }
}

// ---- destroying -------------------------------------------------------------

void Engine::ScheduleDestroy(GameObject* object, float delay) {
    if (object->destroyed()) return;
    const double due = Time::timeAsDouble() + std::max(0.f, delay);
    // Without a delay the object counts as destroyed from now on, though its memory stays until
    // ProcessDestroys. With a delay it lives on as usual until it is due.
    if (delay <= 0.f) object->MarkDestroyed();
    destroys_.push_back({object->lifetime(), object, nullptr, due});
}

void Engine::ScheduleDestroy(Component* component, float delay) {
    if (component->pendingDestroy_) return;
    const double due = Time::timeAsDouble() + std::max(0.f, delay);
    if (delay <= 0.f) component->pendingDestroy_ = true;
    destroys_.push_back({component->gameObject().lifetime(), nullptr, component, due});
}

void Engine::ProcessDestroys() {
    const double now = Time::timeAsDouble() + Time::kEpsilon;
    // Handlers may ask for more destroys; those made now are handled in this pass too.
    for (std::size_t i = 0; i < destroys_.size(); ++i) {
        // Copied, because a handler may schedule another destroy and so move the vector's storage.
        PendingDestroy d = destroys_[i];
        if (d.due > now || d.alive.expired()) continue;
        // Marks the entry as done before any handler runs; the sweep after the loop removes it by
        // its expired handle.
        destroys_[i].alive.reset();
        if (d.object)
            DestroyObjectNow(d.object);
        else
            DestroyComponentNow(d.component);
    }
    std::erase_if(destroys_, [](const PendingDestroy& d) { return d.alive.expired(); });
}

void Engine::DestroyObjectNow(GameObject* object) {
    object->MarkDestroyed();
    std::vector<Behaviour*> list;
    object->CollectBehaviours(list);
    // Handlers run while the object still hangs in its parent or scene; it is taken out and freed
    // afterwards.
    Teardown(list);
    if (GameObject* p = object->parent_) {
        auto& sib = p->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == object; });
        if (it != sib.end()) {
            // Moved out first, so the destructor runs at the end of this block, when the children
            // list is whole again.
            std::unique_ptr<GameObject> dead = std::move(*it);
            sib.erase(it);
        }
    } else if (Scene* s = object->scene_) {
        std::unique_ptr<GameObject> dead = s->TakeRoot(object);
    }
}

void Engine::DestroyComponentNow(Component* component) {
    GameObject& owner = component->gameObject();
    // Other components have no handlers to call and are simply freed.
    if (auto* b = dynamic_cast<Behaviour*>(component)) Teardown({b});
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        std::unique_ptr<Component> dead = std::move(*it);
        list.erase(it);
    }
}

void Engine::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Erasing keeps the order, so going through the slots stays going in creation order.
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
}

// ---- the frame -----------------------------------------------------------

void Engine::Step() { Step(Time::frameLength()); }

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.05 seconds at a frame length of 0.02 is 2.5 and runs 3 frames.
    // The small subtraction keeps a rounding error in an exact multiple from adding a frame.
    const int frames = static_cast<int>(std::ceil(seconds / Time::frameLength() - 1e-9));
    StepFrames(frames);
}

void Engine::RunStarts() {
    std::vector<Behaviour*> queue;
    // Behaviours enabled during these Starts land in the emptied queue and start in the next
    // frame.
    queue.swap(startQueue_);
    std::sort(queue.begin(), queue.end(), [](Behaviour* a, Behaviour* b) { return a->order_ < b->order_; });
    for (Behaviour* b : queue) {
        // Cleared even when the behaviour is skipped below, so that enabling it later can queue it
        // again.
        b->startQueued_ = false;
        if (b->slot_ >= behaviours_.size() || behaviours_[b->slot_] != b) continue;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        Guard(*b, "Start", [&] { b->Start(); });
    }
}

void Engine::RunFixedSteps() {
    Time::State& t = Time::state();
    const double step = 0.02;
    // Catches up with game time in steps of 0.02: from 0, a time of 0.05 runs two steps, to 0.04,
    // and leaves 0.01 for later frames. The tolerance lets a step that falls exactly on the frame
    // time run now.
    while (t.fixedTime + step <= t.time + 1e-9) {
        t.fixedTime += step;
        ++t.fixedStepCount;
        t.inFixed = true;
        // The count is taken before the loop, so behaviours added by a handler are not visited in
        // this step. Compact must not run inside, as it would shift the slots and shorten the
        // list.
        const std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->enabledCalled_ && !b->destroyed()) Guard(*b, "FixedUpdate", [b] { b->FixedUpdate(); });
        }
        RunHooks(Phase::AfterFixedStep);
        routines_.RunFixedStep();
        t.inFixed = false;
    }
}

void Engine::Step(double seconds) {
    Time::State& t = Time::state();
    ++t.frameCount;
    t.unscaledDelta = seconds;
    // At a time scale of 0.5 a frame of 0.02 seconds moves game time by 0.01 and unscaled time by
    // 0.02; at 0 game time stands still, and the fixed steps with it.
    t.delta = seconds * t.timeScale;
    t.unscaledTime += seconds;
    t.time += t.delta;
    DeviceClock::Tick(seconds);

    RunHooks(Phase::FrameStart);
    // Starts come before the fixed steps and updates, so a behaviour gets its Start before the
    // first of its frame calls.
    RunStarts();
    RunFixedSteps();

    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabledCalled_ && !b->destroyed()) Guard(*b, "Update", [b] { b->Update(); });
    }
    invokes_.Run();
    routines_.RunFramePhase();

    RunHooks(Phase::BeforeLateUpdate);
    const std::size_t m = behaviours_.size();
    for (std::size_t i = 0; i < m; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabledCalled_ && !b->destroyed()) Guard(*b, "LateUpdate", [b] { b->LateUpdate(); });
    }
    RunHooks(Phase::AfterLateUpdate);
    const std::size_t g = behaviours_.size();
    for (std::size_t i = 0; i < g; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabledCalled_ && !b->destroyed()) Guard(*b, "OnGUI", [b] { b->OnGUI(); });
    }
    routines_.RunEndOfFrame();

    // Destruction waits until the frame's callbacks are over, and compacting comes after it,
    // because the emptied slots appear as the behaviours are forgotten.
    ProcessDestroys();
    Compact();
    SceneManager::EndOfFrame();
    // Closes the gaps that work done in EndOfFrame may have left.
    Compact();
}

// ---- application events -------------------------------------------------------

void Engine::SendApplicationFocus(bool hasFocus) {
    // Handlers may add behaviours and so move the storage of behaviours_, hence the copy; the
    // second check passes over those destroyed by an earlier handler.
    std::vector<Behaviour*> list;
    for (Behaviour* b : behaviours_)
        if (b && b->isActiveAndEnabled()) list.push_back(b);
    for (Behaviour* b : list)
        if (!b->destroyed()) Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
    std::vector<Behaviour*> list;
    for (Behaviour* b : behaviours_)
        if (b && b->isActiveAndEnabled()) list.push_back(b);
    for (Behaviour* b : list)
        if (!b->destroyed()) Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Engine::Quit() {
    std::vector<Behaviour*> list;
    for (Behaviour* b : behaviours_)
        if (b && b->isActiveAndEnabled()) list.push_back(b);
    for (Behaviour* b : list)
        if (!b->destroyed()) Guard(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    // Collected anew after the quit handlers: this takes in disabled behaviours, which did not get
    // OnApplicationQuit, and those the handlers added.
    std::vector<Behaviour*> all;
    for (Behaviour* b : behaviours_)
        if (b && !b->destroyed()) all.push_back(b);
    Teardown(all);
    // Saved last, so that values set in OnDisable and OnDestroy are written too.
    PlayerPrefs::Save();
}

} // namespace engine
