#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class AState;
class ConsumableDatabase;

// Hosts the runner's screens as a stack of states (the loadout, the run, the game over),
// opens the quit panel on the back key and leaves for the house.
class GameManager1 : public engine::Behaviour {
public:
    static GameManager1* instance() { return s_Instance; }
    std::vector<AState*> states;
    std::shared_ptr<ConsumableDatabase> m_ConsumableDatabase;
    engine::GameObject* QuitPanel = nullptr;

    AState* topState() const { return m_StateStack.empty() ? nullptr : m_StateStack.back(); }
    AState* FindState(const std::string& name) const;
    void PushState(const std::string& name);
    void PopState();
    void SwitchState(const std::string& name);
    const std::vector<AState*>& stateStack() const { return m_StateStack; }

    void LoadMain();
    void NoLoad();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

private:
    static inline GameManager1* s_Instance = nullptr;
    std::vector<AState*> m_StateStack;
    std::map<std::string, AState*> m_StateDict;
};
