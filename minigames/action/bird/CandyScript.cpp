/*
 * Counts a candy towards both the run and the stored coins.
 */
#include "minigames/action/bird/CandyScript.h"

#include "minigames/action/bird/CandyScore.h"

void CandyScript::Count() { CandyScore::AddPoint(); }
