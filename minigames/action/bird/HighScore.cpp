/*
 * Reads the stored best anew each frame, so a change shows without any signal; nothing stored
 * shows 0.
 */
#include "minigames/action/bird/HighScore.h"

#include <string>

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"

void HighScore::Update() {
    if (auto* text = GetComponent<engine::TextMesh>())
        text->text = kPrefix + std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::kHighScore, 0));
}
