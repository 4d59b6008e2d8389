#include "minigames/arcade/hub/GameOverPattern.h"

#include "host/HostCall.h"
#include "host/HostProtocol.h"

void GameOverPattern::Show(engine::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void GameOverPattern::Hide(std::initializer_list<engine::GameObject*> panels) {
    for (engine::GameObject* p : panels) Show(p, false);
}

engine::Routine GameOverPattern::ThanksLater(engine::ObjectRef thanks) {
    co_await engine::Seconds(kThanksDelay);
    if (engine::GameObject* panel = thanks.get()) panel->SetActive(true);
}

void GameOverPattern::ReportReward(const char* event) { HostCall::Call(HostProtocol::kCallFlurrySingle, {event}); }
