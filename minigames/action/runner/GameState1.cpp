/*
 * Carries a run from StartGame, called by Enter for a new run and by SecondWind for a continued
 * one, to its end. Tick adds up time, watches the life count, then updates power-ups and texts
 * until m_Finished stops it. When lives run out, WaitForGameOver halts the track, waits, and then
 * opens the popup or, on a rerun, switches to the game-over state. Lives, coins and consumables
 * are kept in the track's character controller, not here. Pause and Resume work as a pair through
 * m_WasMoving.
 */
#include "minigames/action/runner/GameState1.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Shader.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/CoroutineHandler.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/Modifier.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/PowerupIcon.h"
#include "minigames/action/runner/TrackManager.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

// A plain Modifier stands in from the start, so the OnRunStart, OnRunTick and OnRunEnd calls have
// an object to go to without a null test.
GameState1::GameState1() : currentModifier(std::make_shared<Modifier>()) {}

const engine::MethodTable& GameState1::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameState1>(Behaviour::Methods())
                                                 .Add("Pause", &GameState1::Pause)
                                                 .Add("Resume", &GameState1::Resume)
                                                 .Add("QuitToLoadout", &GameState1::QuitToLoadout)
                                                 .Add("GameOver", &GameState1::GameOver)
                                                 .Add("SecondWind", &GameState1::SecondWind);
    return table;
}

void GameState1::Enter(AState*) {
    m_CountdownRectTransform = countdownText ? &countdownText->gameObject() : nullptr;
    // Rebuilt on every Enter in child order, so heart i in UpdateUI stands for life i + 1.
    m_LifeHearts.clear();
    if (lifeRectTransform)
        for (const auto& child : lifeRectTransform->children()) {
            if (static_cast<int>(m_LifeHearts.size()) >= k_MaxLives) break;
            if (auto* heart = child->GetComponent<engine::Image>()) m_LifeHearts.push_back(heart);
        }
    // The stems restart only when the theme differs, so music already playing this theme is left
    // alone.
    if (MusicPlayer* music = MusicPlayer::instance(); music && music->GetStem(0) != gameTheme) {
        music->SetStem(0, gameTheme);
        CoroutineHandler::StartStaticCoroutine(music->RestartAllStems());
    }
    StartGame();
}

void GameState1::Exit(AState*) {
    if (canvas) canvas->SetActive(false);
    ClearPowerup();
}

void GameState1::StartGame() {
    if (canvas) canvas->SetActive(true);
    if (pauseMenu) pauseMenu->SetActive(false);
    if (wholeUI) wholeUI->SetActive(true);
    if (pauseButton) pauseButton->SetActive(true);
    if (gameOverPopup) gameOverPopup->SetActive(false);
    // A rerun keeps the elapsed time and the single life SecondWind has just given.
    if (!trackManager->isRerun()) {
        m_TimeSinceStart = 0;
        trackManager->characterController->currentLife() = trackManager->characterController->maxLife;
    }
    // Called after the life reset above, so a change the modifier makes to the lives is not
    // overwritten by it.
    currentModifier->OnRunStart(*this);
    trackManager->Begin();
    m_Finished = false;
    // Only the list is emptied here. The icon objects are destroyed by ClearPowerup, which runs
    // when the popup opens and on Exit.
    m_PowerupIcons.clear();
}

void GameState1::Tick() {
    if (m_Finished) return;
    CharacterInputController& controller = *trackManager->characterController;
    m_TimeSinceStart += Time::deltaTime();
    // Once WaitForGameOver has set m_Finished, Tick returns at its top and this block is not
    // repeated. The rest of the current tick still runs, so the hearts show the last loss.
    if (controller.currentLife() <= 0) {
        if (pauseButton) pauseButton->SetActive(false);
        controller.CleanConsumable();
        if (controller.character && controller.character->animator) controller.character->animator->SetBool(s_DeadHash, true);
        if (controller.characterCollider->koParticle) controller.characterCollider->koParticle->SetActive(true);
        StartCoroutine(WaitForGameOver());
    }
    TickPowerups();
    UpdateUI();
    currentModifier->OnRunTick(*this);
}

void GameState1::TickPowerups() {
    CharacterInputController& controller = *trackManager->characterController;
    // Ended consumables are gathered first and removed after the loop, because erasing from
    // consumables() inside it would invalidate the iterators.
    std::vector<Consumable*> ended;
    std::vector<PowerupIcon*> endedIcons;
    for (Consumable* c : controller.consumables()) {
        // A consumable that is still active after a tick and has no icon gets one; later ticks
        // find it again through linkedConsumable.
        auto it = std::find_if(m_PowerupIcons.begin(), m_PowerupIcons.end(), [c](PowerupIcon* i) { return i->linkedConsumable == c; });
        PowerupIcon* icon = it == m_PowerupIcons.end() ? nullptr : *it;
        c->Tick(controller);
        if (!c->active()) {
            ended.push_back(c);
            endedIcons.push_back(icon);
        } else if (!icon && PowerupIconTemplate && powerupZone) {
            GameObject* made = GameObject::Instantiate(*PowerupIconTemplate, powerupZone);
            made->SetActive(true);
            PowerupIcon* newIcon = made->GetComponent<PowerupIcon>();
            newIcon->linkedConsumable = c;
            m_PowerupIcons.push_back(newIcon);
        }
    }
    for (std::size_t i = 0; i < ended.size(); ++i) {
        // Ended needs the live object, so it comes before Destroy. The erase calls further down
        // only compare pointers.
        ended[i]->Ended(controller);
        GameObject::Destroy(&ended[i]->gameObject());
        if (endedIcons[i]) GameObject::Destroy(&endedIcons[i]->gameObject());
        std::erase(controller.consumables(), ended[i]);
        // A null icon matches nothing here, since the list holds only icons that were really made.
        std::erase(m_PowerupIcons, endedIcons[i]);
    }
}

void GameState1::UpdateUI() {
    CharacterInputController& controller = *trackManager->characterController;
    if (coinText) coinText->text = std::to_string(controller.coins());
    if (premiumText) premiumText->text = std::to_string(controller.premium());
    if (DiamontText) DiamontText->text = std::to_string(controller.Diamant());
    // With 2 lives, hearts 0 and 1 are white and heart 2 is black.
    for (std::size_t i = 0; i < m_LifeHearts.size(); ++i)
        m_LifeHearts[i]->color = static_cast<int>(i) < controller.currentLife() ? engine::Color::white() : engine::Color::black();
    if (scoreText) scoreText->text = std::to_string(trackManager->score());
    if (multiplierText) multiplierText->text = "x " + std::to_string(trackManager->multiplier());
    if (distanceText) distanceText->text = std::to_string(static_cast<int>(trackManager->worldDistance())) + "m";

    const float t = trackManager->timeToStart();
    if (m_CountdownRectTransform) {
        // At t = 2.25 the text is 3 and the scale 1 - 0.25 = 0.75, so each number grows towards
        // full size as its second runs out. A negative t means the countdown is over, and the text
        // is shrunk to nothing.
        if (t >= 0) {
            m_CountdownRectTransform->SetActive(true);
            countdownText->text = std::to_string(static_cast<int>(std::ceil(t)));
            m_CountdownRectTransform->transform().SetLocalScale(Vector3::one() * (1.f - (t - std::floor(t))));
        } else {
            m_CountdownRectTransform->transform().SetLocalScale(Vector3::zero());
        }
    }
    if (inventoryIcon && inventoryIcon->gameObject().parent()) {
        // The icon's parent is switched, so the whole slot goes when the inventory is empty.
        GameObject* holder = inventoryIcon->gameObject().parent();
        if (controller.inventory) {
            holder->SetActive(true);
            inventoryIcon->spriteName = controller.inventory->icon;
        } else {
            holder->SetActive(false);
        }
    }
}

engine::Routine GameState1::WaitForGameOver() {
    // Set before the wait, so Tick and Pause do nothing while it lasts.
    m_Finished = true;
    trackManager->StopMove();
    engine::Shader::SetGlobalFloat(kBlinkingValue, 0);
    co_await engine::Seconds(kGameOverDelay);
    // When the modifier returns false, neither the popup nor the switch follows, and what comes
    // next is left to the modifier.
    if (currentModifier->OnRunEnd(*this)) {
        // SecondWind sets the rerun flag, so the next death skips the popup and its offer.
        if (trackManager->isRerun())
            manager->SwitchState(GameOverState::kName);
        else
            OpenGameOverPopup();
    }
}

void GameState1::OpenGameOverPopup() {
    ClearPowerup();
    if (gameOverPopup) gameOverPopup->SetActive(true);
}

void GameState1::ClearPowerup() {
    for (PowerupIcon* icon : m_PowerupIcons) GameObject::Destroy(&icon->gameObject());
    m_PowerupIcons.clear();
}

void GameState1::GameOver() { manager->SwitchState(GameOverState::kName); }

// The life and the flag must be set before StartGame, which would otherwise refill the lives to
// maxLife and set the time back to 0.
void GameState1::SecondWind() {
    trackManager->characterController->currentLife() = 1;
    trackManager->SetIsRerun(true);
    StartGame();
}

void GameState1::OnApplicationPause(bool paused) {
    // Only a run under way pauses; the other screens have nothing to stop.
    if (paused && manager && manager->topState() == this) Pause();
}

void GameState1::Pause() {
    // The listener's pause doubles as the mark of a paused run. Without this test a second call
    // would overwrite m_WasMoving after the track had been stopped.
    if (m_Finished || engine::AudioListener::pause()) return;
    engine::AudioListener::SetPause(true);
    Time::SetTimeScale(0);
    if (pauseButton) pauseButton->SetActive(false);
    if (wholeUI) wholeUI->SetActive(false);
    if (pauseMenu) pauseMenu->SetActive(true);
    m_WasMoving = trackManager->isMoving();
    trackManager->StopMove();
}

void GameState1::Resume() {
    Time::SetTimeScale(1);
    if (pauseButton) pauseButton->SetActive(true);
    if (wholeUI) wholeUI->SetActive(true);
    if (pauseMenu) pauseMenu->SetActive(false);
    // A track that was already standing when the pause began is left standing.
    if (m_WasMoving) trackManager->StartMove(false);
    engine::AudioListener::SetPause(false);
}

void GameState1::QuitToLoadout() {
    // Time scale and audio pause are global and would outlast this state. A listener left paused
    // would also make the next Pause return at once.
    Time::SetTimeScale(1);
    engine::AudioListener::SetPause(false);
    // Exit only hides the canvas and clears the icons, so the track has to be ended here.
    trackManager->End();
    trackManager->SetIsRerun(false);
    manager->SwitchState(LoadoutState::kName);
}
