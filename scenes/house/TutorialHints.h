#pragma once

namespace engine {
class Animator;
class GameObject;
}

// The tutorial's objects over the house, all hidden: the Skip button "SkipButton", the hint
// fingers "PrstWc", "PrstEat", "PrstPlay", "PrstMaziSe", "PlusPrst", the tutorial's music
// "TutorijalMuzika" and the white flash "Belotry" of its end (the state machine
// "BeloTutorijal": "PaliBelo", "GasiBelo").
struct TutorialHintsObjects {
    engine::GameObject* SkipButton;
    engine::GameObject* PrstWc;
    engine::GameObject* PrstEat;
    engine::GameObject* PrstPlay;
    engine::GameObject* PrstMaziSe;
    engine::GameObject* PlusPrst;
    engine::GameObject* TutorijalMuzika;
    engine::GameObject* Belotry;
    engine::Animator* BeloTutorijal;
};
TutorialHintsObjects BuildTutorialHints(engine::GameObject* canvas);
