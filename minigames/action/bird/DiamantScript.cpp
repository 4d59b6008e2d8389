/*
 * Counts a diamond, which also updates its text and stored number.
 */
#include "minigames/action/bird/DiamantScript.h"

#include "minigames/action/bird/CandyScore.h"

void DiamantScript::Count() { CandyScore::AddDiamond(); }
