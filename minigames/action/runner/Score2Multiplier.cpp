/*
 * Registers a doubling function with the track manager in Started and takes it away in Ended,
 * using the id kept between the two calls.
 */
#include "minigames/action/runner/Score2Multiplier.h"

#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/TrackManager.h"

void Score2Multiplier::Started(CharacterInputController& c) {
    Consumable::Started(c);
    m_ModifierId = c.trackManager->AddMultiplyModifier([](int multiplier) { return multiplier * 2; });
}

void Score2Multiplier::Ended(CharacterInputController& c) {
    Consumable::Ended(c);
    c.trackManager->RemoveMultiplyModifier(m_ModifierId);
    m_ModifierId = 0;
}
