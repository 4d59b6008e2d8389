#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class AudioClip;
class SpriteRenderer;
class Text;
}
class Spin;

// The colour circle's picker: it shows the target colour and looks up along a short ray
// at the sector passing under it. A tap while the target sector is under it earns a coin,
// counts the countdown down, picks another target (never the sector just tapped) and
// turns the wheel the other way; a tap on another sector, or the target passing untapped,
// ends the game. The coins go to "CircleCoins" at once.
class Picker : public engine::Behaviour {
public:
    static constexpr const char* kCorrect = "Correct";
    static constexpr const char* kWrong = "Wrong";
    static constexpr const char* kHide = "Hide";

    float distance = 2.f;
    engine::SpriteRenderer* spritePicker = nullptr;
    engine::Color Color_ID_0, Color_ID_1, Color_ID_2, Color_ID_3;
    std::shared_ptr<engine::AudioClip> soundCorrect;
    Spin* spin = nullptr;
    int choosenID = 0;
    int currentID = 0;
    bool trueArea = false;
    bool allowCheck = true;
    std::vector<engine::Color> colorList;
    engine::Animator* anim = nullptr;
    engine::Text* Money = nullptr;

    // The colour circle's coins not yet handed to the house (kept with "CircleCoins").
    static inline int CoinsNumber = 0;
    // The coins of the current game.
    static inline int trenutniSkor = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void ChooseRandomID();

private:
    void Trigger(const char* name);
};
