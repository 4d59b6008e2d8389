/*
 * Reads the stored balance each frame, so spending shows without any signal; nothing stored shows
 * 0.
 */
#include "minigames/action/bird/NewCandyScore.h"

#include <string>

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"

void NewCandyScore::Update() {
    if (auto* text = GetComponent<engine::TextMesh>()) text->text = std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::kScoreCandy, 0));
}
