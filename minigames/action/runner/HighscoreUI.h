/*
 * Gathers a row's widgets, each null until assigned, so code that fills a row tests them first.
 */
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class InputField;
class Text;
}

// One row of a leaderboard.
class HighscoreUI : public engine::Behaviour {
public:
    engine::Text* number = nullptr;
    engine::Text* playerName = nullptr;
    engine::Text* score = nullptr;
    engine::InputField* inputName = nullptr;
};
