#pragma once
#include "engine/core/Behaviour.h"
#include "minigames/arcade/clock/LevelUiData.h"

class UiControl;

// A level button of the clock jump's level select: level = its place among its siblings
// + chapter * 10 - 9. Levels below the unlocked one look unlocked with their star
// background, the unlocked one looks active; higher ones keep the look they have.
class LevelUi : public engine::Behaviour {
public:
    int chapter = 1;
    int level = 0;
    LevelUiData uiData;
    UiControl* uiControl = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnInstantiated(const engine::CloneMap& map) override;
    void ButtonLevel();

    const engine::MethodTable& Methods() const override;
};
