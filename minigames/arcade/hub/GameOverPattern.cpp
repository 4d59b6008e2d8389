/*
 * Small stateless helpers for game-over panels; a null panel is skipped when shown or hidden and
 * counts as not shown.
 */
#include "minigames/arcade/hub/GameOverPattern.h"

#include "engine/core/GameObject.h"

#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/l10n/TextManager.h"

void GameOverPattern::Show(engine::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Asks for the state in the hierarchy, so a panel under an inactive parent counts as hidden.
bool GameOverPattern::Shown(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }

std::string GameOverPattern::Label(const char* key, const std::string& value) { return TextManager::GetText(key) + ":" + value; }

void GameOverPattern::Hide(std::initializer_list<engine::GameObject*> panels) {
    for (engine::GameObject* p : panels) Show(p, false);
}

engine::Routine GameOverPattern::ThanksLater(engine::ObjectRef thanks) {
    co_await engine::Seconds(kThanksDelay);
    // Looked up only after the wait, because the panel may be destroyed meanwhile.
    if (engine::GameObject* panel = thanks.get()) panel->SetActive(true);
}

void GameOverPattern::ReportReward(const char* event) { HostCall::Call(HostProtocol::kCallFlurrySingle, {event}); }
