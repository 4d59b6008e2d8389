/*
 * Turns a press on a board cell into the player's mark: it plays the click, writes the side,
 * closes the cell's button and hands the turn to the controller.
 */
#include "minigames/arcade/tictactoe/GridSpace.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/tictactoe/GameCont.h"

void GridSpace::SetSpace() {
    // Only on the player's turn of a game whose side has been chosen.
    if (!Gamecontroller || !Gamecontroller->playerMove || !Gamecontroller->sideChosen()) return;
    if (zvukKlik && Muzika) {
        zvukKlik->SetClip(Muzika);
        zvukKlik->Play();
    }
    if (buttonText) buttonText->text = Gamecontroller->GetPlayerSide();
    if (button) button->SetInteractable(false);
    // Last, so the controller runs with this mark already in the cell's text.
    Gamecontroller->EndTurn();
}

const engine::MethodTable& GridSpace::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<GridSpace>(Behaviour::Methods()).Add("SetSpace", &GridSpace::SetSpace);
    return table;
}
