#pragma once
#include <memory>

namespace engine {
class GameObject;
class Sprite;
class Text;
}

// The parts of the clock jump's screens that UiControl drives.
struct UiDataBase {
    // The home screen with the level select; its first child is an image.
    engine::GameObject* LevelMenu = nullptr;
    engine::GameObject* Gameover = nullptr;
    engine::GameObject* TitGameHome = nullptr;
    engine::Text* TimeGame = nullptr;
    engine::Text* Score = nullptr;
    std::shared_ptr<engine::Sprite> Sound, UnSound;
    // The restart button; its first child is an image.
    engine::GameObject* imaRestart1 = nullptr;
    engine::GameObject* imaNext = nullptr;
    engine::Text* ScoreOver = nullptr;
    engine::Text* StarOver = nullptr;
    engine::Text* BestOver = nullptr;
};
