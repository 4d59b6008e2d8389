/*
 * Keeps a stack of states, finds them by the name each reports and ticks only the top one.
 * OnEnable builds the name table before it enters the first listed state, so pushes and switches
 * can look names up. Push, switch and pop call Exit on the old state and Enter on the new one
 * before the stack changes, so topState() still gives the old state during both calls. Escape
 * shows the quit panel and stops time, and LoadMain or NoLoad starts it again.
 */
#include "minigames/action/runner/GameManager1.h"

#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "minigames/action/runner/AState.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/TrackManager.h"

using engine::Log;

namespace {
void NoState(const std::string& name) { Log::Error("Can't find the state named " + name); }
} // namespace

const engine::MethodTable& GameManager1::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameManager1>(Behaviour::Methods())
                                                 .Add("LoadMain", &GameManager1::LoadMain)
                                                 .Add("NoLoad", &GameManager1::NoLoad);
    return table;
}

void GameManager1::OnEnable() {
    if (QuitPanel) QuitPanel->SetActive(false);
    PlayerData::Create();
    s_Instance = this;
    if (m_ConsumableDatabase) m_ConsumableDatabase->Load();
    m_StateDict.clear();
    if (states.empty()) return;
    for (AState* s : states) {
        // Set before the first PushState, since a state may need its manager as soon as it is
        // entered.
        s->manager = this;
        m_StateDict[s->GetName()] = s;
    }
    m_StateStack.clear();
    PushState(states.front()->GetName());
}

void GameManager1::OnDestroy() {
    // Another instance may have taken the slot since, so only its current holder clears it.
    if (s_Instance == this) s_Instance = nullptr;
}

void GameManager1::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (QuitPanel) QuitPanel->SetActive(true);
        engine::Time::SetTimeScale(0);
    }
    // The top state is ticked even with the quit panel open; the time scale of 0 only holds what
    // depends on scaled time.
    if (AState* top = topState()) top->Tick();
}

AState* GameManager1::FindState(const std::string& name) const {
    auto it = m_StateDict.find(name);
    return it == m_StateDict.end() ? nullptr : it->second;
}

void GameManager1::PushState(const std::string& name) {
    AState* state = FindState(name);
    if (!state) return NoState(name);
    AState* from = topState();
    if (from) from->Exit(state);
    state->Enter(from);
    m_StateStack.push_back(state);
}

// Replaces only the top: [A, B] switched to C becomes [A, C]. On an empty stack it acts like a
// push, and an unknown name is logged and changes nothing.
void GameManager1::SwitchState(const std::string& name) {
    AState* state = FindState(name);
    if (!state) return NoState(name);
    AState* from = topState();
    if (from) from->Exit(state);
    state->Enter(from);
    if (!m_StateStack.empty()) m_StateStack.pop_back();
    m_StateStack.push_back(state);
}

void GameManager1::PopState() {
    if (m_StateStack.size() < 2) {
        Log::Error("Can't pop states, only one in stack.");
        return;
    }
    AState* top = m_StateStack.back();
    AState* below = m_StateStack[m_StateStack.size() - 2];
    top->Exit(below);
    below->Enter(top);
    m_StateStack.pop_back();
}

void GameManager1::LoadMain() {
    engine::Time::SetTimeScale(1);
    // What a run leaves behind when the scene goes from the middle of it: the power-up
    // held in reserve, and a finished run's high score.
    if (TrackManager* track = TrackManager::instance()) track->ReturnHeldPowerup();
    // The cast gives null when another state is on top.
    if (auto* over = dynamic_cast<GameOverState*>(topState())) over->StoreHighScore();
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

void GameManager1::NoLoad() {
    engine::Time::SetTimeScale(1);
    if (QuitPanel) QuitPanel->SetActive(false);
}
