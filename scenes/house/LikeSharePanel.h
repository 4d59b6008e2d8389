#pragma once

namespace engine {
class Button;
class GameObject;
class Text;
}

// The share and like reward panel "PareLikeShare" over the house, hidden: the amount
// "kolkoDiamonds" and its close "ClosePareDaje" (the room controller binds it).
struct LikeSharePanelObjects {
    engine::GameObject* PareLikeShare;
    engine::Text* kolkoDiamonds;
    engine::Button* close;
};
LikeSharePanelObjects BuildLikeSharePanel(engine::GameObject* canvas);
