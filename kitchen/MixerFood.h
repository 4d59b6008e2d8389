#pragma once
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The mixer's recipe panel (Managers::MixerFoodScript): the ingredients picked in one recipe
// group. The first tap chooses the group; later taps in it fill the mixer's slots and ask
// for the recipe; taps in another group do nothing until the panel is cleared. A tapped
// ingredient is greyed and cannot be tapped again until then, and once a dish is made no
// tap counts until then.
//
// Log line: "OVDE2" (the first tap of a selection).
class MixerFood : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // The selection starts empty.
    void Start() override;

    // An ingredient button's tap (the UI's selected object is the button).
    void ActivateCheck();
    // The clear-all button; also when the mixer room opens, on Continue and on Exit.
    void Clear();
    const engine::MethodTable& Methods() const override;

    // The group being filled; empty when none.
    std::string kojirecept;
    engine::GameObject* IksZaSve = nullptr;       // the clear-all button
    std::vector<engine::GameObject*> check;       // the check marks (tag "check")

    static constexpr const char* kCheckTag = "check";

private:
    void Empty();
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
