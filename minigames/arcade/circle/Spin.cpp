/*
 * Turns the wheel a little at each physics step of a running game; at speed 251, a step of 0.02 s
 * makes 5.02 degrees.
 */
#include "minigames/arcade/circle/Spin.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/arcade/circle/GameManager.h"

void Spin::FixedUpdate() {
    if (GameManager::CurrentState() != GameManager::GameState::Playing) return;
    transform().Rotate({0, 0, direction * speed * engine::Time::fixedDeltaTime()});
}

void Spin::ChangeDirection() { direction = -direction; }
