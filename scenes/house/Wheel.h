#pragma once

namespace engine {
class GameObject;
}
class Rulet;

// The wheel of fortune on the video-watched panel: "Rulet" (the wheel's behaviour, with its
// trigger under the pointer), the turning "RuletKolo" with its twelve segments named as
// their prizes, the pointer "Strelica", the prize objects, and the buttons "SpinButton",
// "Uzmi" (claim) and "ZatvoriRulet".
Rulet& BuildWheel(engine::GameObject* panel);
