/*
 * Default hooks that change no rules and keep the usual ending.
 */
#include "minigames/action/runner/Modifier.h"

void Modifier::OnRunStart(GameState1&) {}
void Modifier::OnRunTick(GameState1&) {}
bool Modifier::OnRunEnd(GameState1&) { return true; }
