/*
 * Matches taps against the sector above the picker. FixedUpdate casts a ray upwards and keeps
 * currentID up to date; Update compares it with choosenID when a key or tap comes and either
 * scores or ends the game. trueArea remembers that the target has already been under the picker,
 * and allowCheck switches the ray off between a hit and the next target. After a hit the countdown
 * must drop before ChooseRandomID runs, because that refreshes the text showing it.
 */
#include "minigames/arcade/circle/Picker.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "minigames/arcade/circle/GameManager.h"
#include "minigames/arcade/circle/MainMenu.h"
#include "minigames/arcade/circle/PickerID.h"
#include "minigames/arcade/circle/SoundManager.h"
#include "minigames/arcade/circle/Spin.h"

using engine::PlayerPrefs;
using State = GameManager::GameState;

namespace {
constexpr int kColours = 4;
} // namespace

void Picker::Start() {
    spin = engine::GameObject::FindObjectOfType<Spin>();
    // If the key is missing, the count already in memory is kept.
    CoinsNumber = PlayerPrefs::GetInt(PrefKeys::kCircleCoins, CoinsNumber);
    if (Money) Money->text = std::to_string(CoinsNumber);
    trenutniSkor = 0;
    // The order matters: a sector's PickerID is the index into this list.
    colorList = {Color_ID_0, Color_ID_1, Color_ID_2, Color_ID_3};
    ChooseRandomID();
}

// After a hit both ids are equal, say 2, and the loop draws until it gets 0, 1 or 3. If they
// already differ, the current target is kept.
void Picker::ChooseRandomID() {
    // Never the sector last under the picker.
    while (choosenID == currentID) choosenID = engine::Random::Range(0, kColours);
    trueArea = false;
    allowCheck = true;
    const engine::Color target = colorList[static_cast<std::size_t>(choosenID)];
    if (spritePicker) spritePicker->color = target;
    if (MainMenu::instance) MainMenu::instance->CorrectPick(target);
}

// Does not look at the game state: outside a game the wheel does not turn, so the target cannot
// pass by. Other sectors are harmless until the target has been seen. With target 2, sectors 1, 2,
// 3 in turn do nothing, set trueArea and end the game.
void Picker::FixedUpdate() {
    if (!allowCheck) return;
    const engine::Vector3 at = transform().position();
    const auto hit = engine::Physics2D::Raycast({at.x, at.y}, {0, 1}, distance);
    if (!hit) return;
    const auto* sector = hit->gameObject->GetComponent<PickerID>();
    if (!sector) return;
    currentID = sector->ID;
    if (currentID == choosenID) {
        trueArea = true;
    } else if (trueArea) {
        // The target went by untapped.
        allowCheck = false;
        Trigger(kHide);
        if (GameManager::instance) GameManager::instance->GameOver();
    }
}

void Picker::Update() {
    if (!engine::Input::anyKeyDown() || GameManager::CurrentState() != State::Playing) return;
    // Compares with the sector found by the last ray that hit one, as currentID keeps its value
    // when the ray finds nothing.
    if (choosenID != currentID) {
        Trigger(kWrong);
        if (GameManager::instance) GameManager::instance->GameOver();
        return;
    }
    allowCheck = false;
    GameManager::SetCountDown(GameManager::CountDown() - 1);
    CoinsNumber = Currency::Add(CoinsNumber, 1);
    trenutniSkor = Currency::Add(trenutniSkor, 1);
    if (Money) Money->text = std::to_string(CoinsNumber);
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, CoinsNumber);
    if (GameManager::CountDown() != 0) {
        Trigger(kCorrect);
        ChooseRandomID();
        if (spin) spin->ChangeDirection();
        SoundManager::PlaySfx(soundCorrect);
        return;
    }
    // At 0 no new target is drawn, so allowCheck stays off and the text shows 0 in the colour of
    // the last one.
    if (GameManager::instance) GameManager::instance->GameSuccess();
    Trigger(kWrong);
    if (MainMenu::instance) MainMenu::instance->CorrectPick(colorList[static_cast<std::size_t>(choosenID)]);
}

void Picker::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}
