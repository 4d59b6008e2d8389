#pragma once
#include "engine/core/Behaviour.h"

class GameManagerData;

// The lock over a chapter of the clock jump's level select: shown while the unlocked
// level is below the chapter's first (chapter * 20 - 19).
class ChapterControl : public engine::Behaviour {
public:
    int chapter = 1;
    engine::GameObject* Lock = nullptr;
    GameManagerData* gameData = nullptr;

    void OnEnable() override;
};
