#pragma once

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}

// The house's screen canvas and its heads-up display "HUD": the coin and diamond balances,
// the living room's gift icon and watch-a-video offer (hidden until wanted), the three need
// meters' sliders "PlaySlider", "EatSlider", "WcSlider" (0 to 100) and their percentages
// "PlayPercantage", "EatPercantage", "WcPercantage" (hidden; each shows its text in its
// first child, "PlayPercantageText", ...), the icons, and the bar of main need buttons
// "ButonsMain" with "PlayButton", "EatButton", "WcButton", "SleepButton". The panels of the
// house are built on `canvas`.
struct HudObjects {
    engine::GameObject* canvas;
    engine::GameObject* hud;
    engine::Text* coins;
    engine::Text* diamonds;
    engine::GameObject* gift;
    engine::GameObject* videoOffer;
    engine::Slider* playSlider;
    engine::Slider* eatSlider;
    engine::Slider* wcSlider;
    engine::GameObject* PlayPercantage;
    engine::GameObject* EatPercantage;
    engine::GameObject* WcPercantage;
    engine::Text* playText;
    engine::Text* eatText;
    engine::Text* wcText;
    engine::GameObject* levelIcon;
    engine::GameObject* PlayIcon;
    engine::GameObject* EatIcon;
    engine::GameObject* WcIcon;
    engine::GameObject* SleepIcon;
    engine::GameObject* Volume;
    engine::GameObject* CoinsIcon;
    engine::GameObject* ArrangeIcon;
    engine::GameObject* WarderobeIcon;
    engine::GameObject* ButonsMain;
    engine::Button* PlayButton;
    engine::Button* EatButton;
    engine::Button* WcButton;
    engine::Button* SleepButton;
};
HudObjects BuildHud(engine::GameObject* parent = nullptr);
