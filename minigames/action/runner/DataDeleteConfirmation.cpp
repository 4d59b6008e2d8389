/*
 * Shows a yes-or-no dialog and, on yes, starts a new save and refreshes the screen that opened it.
 * Confirm and Deny both finish through Close, which only hides the object.
 */
#include "minigames/action/runner/DataDeleteConfirmation.h"

#include "engine/core/GameObject.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/PlayerData.h"

const engine::MethodTable& DataDeleteConfirmation::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DataDeleteConfirmation>(Behaviour::Methods())
                                                 .Add("Confirm", &DataDeleteConfirmation::Confirm)
                                                 .Add("Deny", &DataDeleteConfirmation::Deny)
                                                 .Add("Close", &DataDeleteConfirmation::Close);
    return table;
}

void DataDeleteConfirmation::Open(LoadoutState* owner) {
    gameObject().SetActive(true);
    // Kept after closing and replaced by the next Open; null is allowed and just means no refresh.
    m_LoadoutState = owner;
}

void DataDeleteConfirmation::Confirm() {
    // The new save comes before Refresh, so the owner refreshes after the data has changed.
    PlayerData::NewSave();
    if (m_LoadoutState) m_LoadoutState->Refresh();
    Close();
}

void DataDeleteConfirmation::Deny() { Close(); }

void DataDeleteConfirmation::Close() { gameObject().SetActive(false); }
