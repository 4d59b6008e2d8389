#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Text;
}
class GameCont;

// One cell of the tic-tac-toe board: its button marks it with the player's side.
class GridSpace : public engine::Behaviour {
public:
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::AudioSource* zvukKlik = nullptr;
    std::shared_ptr<engine::AudioClip> Muzika;
    GameCont* Gamecontroller = nullptr;

    void SetSpace();
    void SetGameControllerReference(GameCont* controller) { Gamecontroller = controller; }
    const engine::MethodTable& Methods() const override;
};
