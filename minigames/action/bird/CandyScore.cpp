/*
 * Keeps the counters in statics, so pickups can call AddPoint and AddDiamond without finding an
 * instance. Start loads the stored coins and diamonds and zeroes the run's candies. Each addition
 * goes to the preferences at once, while Update redraws only the candy text.
 */
#include "minigames/action/bird/CandyScore.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/CandyScript.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLogNoCandy = "Couldn't find... . ";

void ShowDiamonds() {
    // Without the text object the diamond is still counted and stored, just not shown.
    if (!CandyScore::DiamondScore) return;
    if (auto* text = CandyScore::DiamondScore->GetComponent<engine::Text>()) text->text = std::to_string(CandyScore::DijamantiBrojac);
}
} // namespace

void CandyScore::Awake() {
    instance = this;
    DiamondScore = engine::GameObject::Find(kDiamondText);
}

void CandyScore::Start() {
    NoviNovac = PlayerPrefs::GetInt(PrefKeys::kScoreNovi, 0);
    DijamantiBrojac = PlayerPrefs::GetInt(PrefKeys::kDiamantMiniPticica, 0);
    scoreCandy = 0;
    engine::GameObject* found = engine::GameObject::FindWithTag(BirdMove::kCandyTag);
    candy = found ? found->GetComponent<CandyScript>() : nullptr;
    if (!found) engine::Log::Error(kLogNoCandy);
}

void CandyScore::Update() {
    if (auto* text = GetComponent<engine::TextMesh>()) text->text = std::to_string(scoreCandy);
}

void CandyScore::OnDestroy() {
    // Another instance may have registered itself since; its pointer must stay.
    if (instance == this) instance = nullptr;
    DiamondScore = nullptr;
}

void CandyScore::AddPoint() {
    // A candy counts in two places: the run's total, which DajPare can pay again, and the lasting
    // coins.
    scoreCandy = Currency::Add(scoreCandy, 1);
    NoviNovac = Currency::Add(NoviNovac, 1);
    PlayerPrefs::SetInt(PrefKeys::kScoreNovi, NoviNovac);
}

void CandyScore::AddDiamond() {
    // This is a reference, so the addition changes HandOver::BirdDiamonds itself.
    DijamantiBrojac = Currency::Add(DijamantiBrojac, 1);
    ShowDiamonds();
    PlayerPrefs::SetInt(PrefKeys::kDiamantMiniPticica, DijamantiBrojac);
}
