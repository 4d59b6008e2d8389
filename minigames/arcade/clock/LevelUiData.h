#pragma once

namespace engine {
class Button;
class Image;
class Text;
}
class GameManagerData;

// The parts of one level button of the clock jump, and its three looks.
class LevelUiData {
public:
    GameManagerData* data = nullptr;
    engine::Image* levelIma = nullptr;
    engine::Image* StarBackGround = nullptr;
    engine::Image* starIma = nullptr;
    engine::Text* textLevel = nullptr;
    engine::Button* button = nullptr;

    void LockLevel();
    void UnLockLevel();
    void ActiveLevel();

private:
    void Look(bool enabled, bool unlocked, bool active);
};
