/*
 * Makes the templates' root on first use and again after it has gone; Token asks for the root
 * first, so what it returns has not already expired.
 */
#include "minigames/action/runner/RunnerTemplates.h"

#include "engine/core/GameObject.h"

engine::GameObject& RunnerTemplates::Root() {
    if (!Alive()) {
        s_Root = engine::GameObject::Create(kRootName);
        s_Root->SetActive(false);
        engine::GameObject::DontDestroyOnLoad(s_Root);
        s_Alive = s_Root->lifetime();
    }
    return *s_Root;
}

// The token is tested before s_Root is followed, as the pointer may be left over from an object
// that is gone.
bool RunnerTemplates::Alive() { return s_Root && !s_Alive.expired() && !s_Root->destroyed(); }

std::weak_ptr<int> RunnerTemplates::Token() {
    Root();
    return s_Alive;
}
