#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioClip;
class AudioMixer;
class LineRenderer;
class Rigidbody;
class Text;
}

// The bow game's controller, on the bow: a touch held aims the bow and draws its string
// (away from the touch, up to 3 units for a full draw), letting go shoots. A game has 20
// arrows; a centre hit gives one more. The best score is stored in "Score" as the last
// arrow ends the game; the high-score screen compares with the best as it stood when the
// game began.
class bowAndArrow : public engine::Behaviour {
public:
    enum class GameStates { menu = 0, instructions = 1, game = 2, over = 3, hiscore = 4 };

    static constexpr int kArrows = 20;
    static constexpr float kWide = 1.4f;  // the aspect from which the screen counts as wide
    static constexpr float kFullDraw = 3.f;
    static constexpr float kShotSpeed = 25.f;
    static constexpr float kAimDistance = 1000.f;

    engine::GameObject* BackgroundMuzika = nullptr;
    engine::GameObject* Izgubio = nullptr;
    engine::GameObject* bowString = nullptr;
    engine::GameObject* arrowTemplate = nullptr;
    engine::GameObject* gameManager = nullptr;
    engine::GameObject* risingText = nullptr;
    engine::GameObject* target = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioClip> stringRelease, arrowSwoosh, hitCenter, hitOther;
    engine::GameObject* menuCanvas = nullptr;
    engine::GameObject* instructionsCanvas = nullptr;
    engine::GameObject* highscoreCanvas = nullptr;
    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* gameOverCanvas = nullptr;
    engine::Text* arrowText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* endscoreText = nullptr;
    engine::Text* actualHighscoreText = nullptr;
    engine::GameObject* newHighText = nullptr;
    engine::Text* Coinstext = nullptr;

    int arrows = kArrows;
    int score = 0;
    GameStates gameState = GameStates::menu;
    engine::ObjectRef arrow;
    bool arrowShot = false;
    bool arrowPrepared = false;
    float length = 0.f;
    float arrowStartX = 0.7f;
    engine::Vector3 stringRestPosition{-0.44f, -0.06f, 2.f};
    engine::Vector3 stringPullout = stringRestPosition;
    std::vector<engine::Vector3> bowStringPosition;
    engine::LineRenderer* bowStringLinerenderer = nullptr;
    bool stringReleaseSoundPlayed = false;
    bool arrowSwooshSoundPlayed = false;
    engine::Vector3 res169{-5.98f, -1.95f, -3.f};
    engine::Vector3 res43{-4.f, -1.95f, -3.f};
    engine::Ray mouseRay1{};
    std::optional<engine::RaycastHit> rayHit;
    float posX = 0.f, posY = 0.f;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void createArrow(bool hitTarget);
    void setPoints(int points);
    void resetGame();

    void startGame();
    void showInstructions();
    void hideInstructions();
    void checkHighScore();
    void showHighscore();
    void hideHighScore();
    void showMenu();
    void GoBack();

    const engine::MethodTable& Methods() const override;

private:
    void prepareArrow();
    void shootArrow();
    void drawBowString();
    void GameOver();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    static bool Wide();
    void PlaceForScreen();

    // The stored best score when the current game began.
    int bestAtStart_ = 0;
};
