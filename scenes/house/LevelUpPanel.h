#pragma once

namespace engine {
class GameObject;
}
class LevelManager;

// The level-up panel of the house and the experience bar of its heads-up display: builds
// their objects under `hudCanvas` (the house's screen canvas) and `hud` (the heads-up
// display, which the level-up hides), and fills the level manager's fields with them.
//
// Under `hud`: "XpSlider", "XpText" and "LevelText". Under `hudCanvas`: "levelUpCanvas"
// (hidden) with "levelUpLevel", "levelUpCoins", "PreLevel", "LevelUpSlide", "ItemsScroll"
// holding "ItemsGroupe", "ButtonWatchWideo" (hidden), "ButtonClose", the arrow buttons
// and the tile template "UIItem" (children "Text" and "Image") parked in a hidden holder.
void BuildLevelUpPanel(engine::GameObject* hudCanvas, engine::GameObject* hud, LevelManager& level);
