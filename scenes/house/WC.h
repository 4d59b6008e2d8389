#pragma once

namespace engine {
class Animator;
class GameObject;
}

// The toilet room, hidden until the room controller enters it: its door "Vrata" (the state
// machine "Vrata": "otvara", "zatvara"), the shower "Shower" with its curtain object
// "ShowerWc", the room's canvas "CanvasWC", the bucket "KofaTutorijal", the sponge "Sundjer"
// and the advert icon "ReklamaIkonicaWc".
struct WCObjects {
    engine::GameObject* room;
    engine::Animator* Vrata;
    engine::GameObject* Shower;
    engine::GameObject* ShowerWc;
    engine::GameObject* CanvasWC;
    engine::GameObject* KofaTutorijal;
    engine::GameObject* Sundjer;
    engine::GameObject* ReklamaIkonicaWc;
};
WCObjects BuildWC(engine::GameObject* parent = nullptr);
