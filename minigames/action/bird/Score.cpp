/*
 * Counts points in statics, so AddPoint works without an instance. Start zeroes the run's score
 * and reads the stored best; a point may raise the best in memory, and OnDestroy writes it back.
 */
#include "minigames/action/bird/Score.h"

#include <string>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/GUISkin.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bird/BirdMove.h"

namespace {
constexpr const char* kSkin = "ScoreSkin";
constexpr const char* kLogNoBird = "Couldn't find an object with tag 'Player' . ";
} // namespace

void Score::Awake() { instance = this; }

void Score::Start() {
    score = 0;
    highScore = engine::PlayerPrefs::GetInt(PrefKeys::kHighScore, 0);
    skin = engine::GUISkin::Load(kSkin);
    engine::GameObject* player = engine::GameObject::FindWithTag(BirdMove::kTag);
    bird = player ? player->GetComponent<BirdMove>() : nullptr;
    if (!player) engine::Log::Error(kLogNoBird);
}

void Score::Update() {
    if (auto* text = GetComponent<engine::TextMesh>()) text->text = std::to_string(score);
}

void Score::OnDestroy() {
    engine::PlayerPrefs::SetInt(PrefKeys::kHighScore, highScore);
    // Another Score may have taken `instance` in its own Awake; that pointer is kept.
    if (instance == this) instance = nullptr;
}

void Score::AddPoint() {
    ++score;
    // With score and best both 7, the next point makes both 8.
    if (score > highScore) highScore = score;
}
