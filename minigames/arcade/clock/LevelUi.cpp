/*
 * Drives one button of the level select. Awake works out the button's level number from its place
 * in the list, OnEnable compares that number with the unlocked level to choose a look, and
 * ButtonLevel stores it as the current level and asks uiControl to start play.
 */
#include "minigames/arcade/clock/LevelUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/UiControl.h"

namespace {
constexpr int kLevelsPerChapter = 10;
} // namespace

void LevelUi::Awake() {
    // Chapter 1 with sibling index 0 gives 0 + 10 - 9 = 1; chapter 2 with index 3 gives 3 + 20 - 9
    // = 14. Moving a button among its siblings therefore changes its level.
    level = gameObject().siblingIndex() + chapter * kLevelsPerChapter - (kLevelsPerChapter - 1);
    if (uiData.textLevel) uiData.textLevel->text = std::to_string(level);
}

// Maps the button's own parts to those of the copy; uiData.data and uiControl are not mapped.
void LevelUi::OnInstantiated(const engine::CloneMap& map) {
    uiData.levelIma = map.Map(uiData.levelIma);
    uiData.StarBackGround = map.Map(uiData.StarBackGround);
    uiData.starIma = map.Map(uiData.starIma);
    uiData.textLevel = map.Map(uiData.textLevel);
    uiData.button = map.Map(uiData.button);
}

// Runs again whenever the button is shown, so a newly unlocked level or a changed background
// colour appears then. It relies on the level set in Awake.
void LevelUi::OnEnable() {
    const GameManagerData* data = uiData.data;
    const engine::SpriteRenderer* background = uiControl ? uiControl->backGround : nullptr;
    if (!data) return;
    if (uiData.textLevel && background) uiData.textLevel->color = background->color;
    if (level < data->levelUnlock) {
        uiData.UnLockLevel();
        if (uiData.StarBackGround) {
            uiData.StarBackGround->gameObject().SetActive(true);
            if (background) uiData.StarBackGround->color = background->color;
        }
        if (uiData.starIma) uiData.starIma->color = data->Clock;
    } else if (level == data->levelUnlock) {
        uiData.ActiveLevel();
        // The level still to be won has no stars to show yet.
        if (uiData.StarBackGround) uiData.StarBackGround->gameObject().SetActive(false);
    }
}

void LevelUi::ButtonLevel() {
    // Stored before play is started, because LevelControl::LoadScene takes its level from
    // currenLevel.
    if (uiData.data) uiData.data->currenLevel = level;
    if (uiControl) uiControl->LoadGamePlay();
}

const engine::MethodTable& LevelUi::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<LevelUi>(Behaviour::Methods()).Add("ButtonLevel", &LevelUi::ButtonLevel);
    return table;
}
