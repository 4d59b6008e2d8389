#pragma once

// The kinds of power-up (Consumable::ConsumableType).
enum class ConsumableType { NONE = 0, COIN_MAG = 1, SCORE_MULTIPLAYER = 2, INVINCIBILITY = 3, EXTRALIFE = 4, MAX_COUNT = 5 };
