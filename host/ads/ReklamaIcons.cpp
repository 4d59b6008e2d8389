#include "host/ads/ReklamaIcons.h"

#include "engine/core/GameObject.h"
#include "host/HouseMessages.h"

// The room controller opens the panel, unless a toilet visit is in progress.
void ReklamaIcons::OpenReklama() { engine::GameObject::SendMessageTo(HouseMessages::kObject, HouseMessages::kOpenInterStitial); }

const engine::MethodTable& ReklamaIcons::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ReklamaIcons>(Behaviour::Methods()).Add("OpenReklama", &ReklamaIcons::OpenReklama);
    return table;
}
