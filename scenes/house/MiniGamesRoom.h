#pragma once

namespace engine {
class Button;
class GameObject;
}

// The mini-games room "MiniGamesSoba", hidden until entered: on its canvas the panel
// "MiniGamesPanel" with one button per mini-game, each named after the panel's method it
// calls, and the close button "CloseMiniGames". Its way in stands by the living room's
// mini-games icon: the tappable object "MiniGames" and the button "OpenMiniButton".
struct MiniGamesRoomObjects {
    engine::GameObject* room;
    engine::GameObject* panel;
    engine::GameObject* opener;  // "MiniGames", with its collider
    engine::Button* OpenMiniButton;
    engine::Button* CloseMiniGames;
};
// `livingIcon` is the living room's mini-games icon, which the way in stands under (it is
// hidden with the icon).
MiniGamesRoomObjects BuildMiniGamesRoom(engine::GameObject* livingIcon, engine::GameObject* parent = nullptr);
