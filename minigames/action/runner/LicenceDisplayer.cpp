/*
 * Shows or hides a notice according to the profile's licenceAccepted flag. Start creates the
 * profile before reading it, and hides the notice if the flag is set. Accepted sets and saves the
 * flag.
 */
#include "minigames/action/runner/LicenceDisplayer.h"

#include "engine/core/GameObject.h"
#include "minigames/action/runner/PlayerData.h"

const engine::MethodTable& LicenceDisplayer::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LicenceDisplayer>(Behaviour::Methods())
                                                 .Add("Accepted", &LicenceDisplayer::Accepted)
                                                 .Add("Refuse", &LicenceDisplayer::Refuse)
                                                 .Add("Close", &LicenceDisplayer::Close);
    return table;
}

void LicenceDisplayer::Start() {
    PlayerData::Create();
    if (PlayerData::instance()->licenceAccepted) Close();
}

void LicenceDisplayer::Accepted() {
    PlayerData::instance()->licenceAccepted = true;
    PlayerData::instance()->Save();
    Close();
}

// Leaves licenceAccepted as it is, so the notice shows again at the next Start.
void LicenceDisplayer::Refuse() { Close(); }

void LicenceDisplayer::Close() { gameObject().SetActive(false); }
