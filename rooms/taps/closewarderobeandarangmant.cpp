/*
 * Switches off the wardrobe mode and then the arrangement mode through their managers. Each
 * manager is checked by itself, so a missing one does not keep the other mode open.
 */
#include "rooms/taps/closewarderobeandarangmant.h"

#include "core/Managers.h"
#include "pet/ArrangementManager.h"
#include "pet/WardrobeMenager.h"

void closewarderobeandarangmant::Close() {
    if (Managers::Wardrobe) Managers::Wardrobe->WardrobeMode(false);
    if (Managers::Arrangement) Managers::Arrangement->ArrangementMode(false);
}

const engine::MethodTable& closewarderobeandarangmant::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<closewarderobeandarangmant>(Behaviour::Methods()).Add("Close", &closewarderobeandarangmant::Close);
    return table;
}
