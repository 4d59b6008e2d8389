#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Button;
class Image;
class Text;
class Toggle;
}

// Tic-tac-toe's controller: a 3 x 3 board of text buttons, against the computer (it
// answers after a short wait with a random free cell) or two players on one device. A
// game the player wins pays 2 coins, a lost one costs 1; the coins of the visit stay in
// `Pare1` for the house. The board takes marks only once a side has been chosen in the
// visit, and choosing a side starts a fresh game.
class GameCont : public engine::Behaviour {
public:
    // A side indicator: its panel, its text and the button that chooses the side.
    struct Player {
        engine::Image* panel = nullptr;
        engine::Text* text = nullptr;
        engine::Button* button = nullptr;
    };
    struct PlayerColor {
        engine::Color panelColor = engine::Color::white();
        engine::Color textColor = engine::Color::black();
    };

    static constexpr const char* kX = "X";
    static constexpr const char* kO = "O";
    static constexpr const char* kDraw = "draw";

    engine::AudioSource* Muzika = nullptr;
    engine::Toggle* isSoundOn = nullptr;
    engine::GameObject* OnePlayer1 = nullptr;
    engine::GameObject* TwoPlayer1 = nullptr;
    // The nine cell texts, row by row from the top left; a cell's button is on its parent.
    std::vector<engine::Text*> buttonList;
    std::string playerSide;
    std::string computerSide;
    bool playerMove = true;
    float delay = 10.f;
    int value = 0;
    bool playerOne = true;
    float WinX = 0, WinO = 0, Draw = 0;
    engine::Text* Winx = nullptr;
    engine::Text* Wino = nullptr;
    engine::Text* DrawT = nullptr;
    engine::Text* Pare = nullptr;
    engine::GameObject* novcic = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::Text* gameOverText = nullptr;
    int moveCount = 0;
    // Tic-tac-toe's winnings of the visit; a lost game costs a coin, so it may fall below 0.
    static inline int Pare1 = 0;
    Player playerX, playerO;
    PlayerColor activePlayerColor, inactivePlayerColor;
    std::shared_ptr<engine::AudioClip> Pozadina, BackSound, Pobedio;
    engine::GameObject* startInfo = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetStartingSide(const std::string& side);
    void EndTurn();
    std::string GetPlayerSide() const { return playerSide; }
    std::string GetComputerSide() const { return computerSide; }
    void GameOver(const std::string& winningPlayer);
    void ChangeSides();
    void StartGame();
    void SetBoardInteractable(bool toggle);
    void SetPlayerButtons(bool toggle);
    void SetGameOverText(const std::string& value);
    void SetPlayerColors(const Player& newPlayer, const Player& oldPlayer);
    void SetPlayerColorsInactive();

    void RestartAndClose();
    void PlayerOne();
    void PlayerTwo();
    void ToogleSound();
    void GoTOLoading();

    // A side has been chosen in this visit; until then the board takes no mark.
    bool sideChosen() const { return sideChosen_; }
    engine::Button* CellButton(int index) const;

    const engine::MethodTable& Methods() const override;

private:
    // The side whose three marks fill a line, or nothing.
    bool LineOf(const std::string& side) const;
    void ComputerMove();
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    // A fresh game: counters and turn reset, the board cleared and open.
    void ResetGame();
    bool sideChosen_ = false;
};
