#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "host/ads/VideoRewards.h"
#include "minigames/arcade/match3/GameState.h"
#include "minigames/arcade/match3/ShapesArray.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}
class SoundManager2;

// The match-three game on "ShapesManager": 40-second games on an 8 x 6 board, swaps of
// neighbouring pieces, lines of three or more removed, falls, refills and cascades, a
// row-and-column bonus for moves of four or more pieces, a hint after 2 s without a move,
// and coins (the first scoring event of a game and every third after it) banked in
// "PareBubbles" for the house. The game is over once less than half a second is left and
// the board has settled; the coins of a game left in the middle are banked as the scene
// ends.
//
// Log lines: "!!!!   DupliCoinsBubbles   !!!!!" (the double-coins video asked for),
// "Wrong type" (an error: a bonus of a colour with no bonus piece is not made).
class ShapesManager : public engine::Behaviour {
public:
    static constexpr const char* kObject = VideoRewards::kBubblesReceiver;
    static constexpr float kGameSeconds = 40.f;
    static constexpr float kGameOverBelow = 0.5f;

    std::shared_ptr<engine::AudioClip> ZvukPozadina;
    engine::AudioSource* Muzika = nullptr;
    // Coins of the current game.
    static inline int Pare = 0;
    engine::Text* DebugText = nullptr;
    engine::Text* ScoreText = nullptr;
    bool ShowDebugInfo = false;
    ShapesArray shapes;
    bool KreniPlay = false;
    int score = 0;
    // The centre of the cell at row 0, column 0, and the distance between cell centres.
    engine::Vector2 BottomRight{-1.83f, -2.76f};
    engine::Vector2 CandySize{0.7f, 0.7f};
    GameState state = GameState::None;
    engine::ObjectRef hitGo;
    std::vector<engine::Vector2> SpawnPositions;
    std::vector<engine::GameObject*> CandyTemplates;
    std::vector<engine::GameObject*> ExplosionTemplates;
    std::vector<engine::GameObject*> BonusTemplates;
    engine::GameObject* PlayPanel = nullptr;
    engine::GameObject* GameOver = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    engine::Text* Pare1 = nullptr;
    engine::Text* TimerText = nullptr;
    // A scoring event has happened in this visit.
    bool pareBrojacStart = false;
    // Seconds left.
    static inline float Timer = 0.f;
    engine::RoutineId CheckPotentialMatchesCoroutine = 0;
    engine::RoutineId AnimatePotentialMatchesCoroutine = 0;
    std::vector<engine::ObjectRef> potentialMatches;
    SoundManager2* soundManager = nullptr;
    // The game is over: swaps are refused.
    static inline bool Gamegotov = false;
    // The current game has reached its game over.
    bool pozvanPanel = false;
    // Scoring events since the last coin.
    int delilac = 2;
    // Coins of the current game, paid again by the video or banked when the scene ends.
    int parePoRundi = 0;

    ShapesManager() = default;
    ShapesManager(const ShapesManager&) = delete;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Play();
    void InitializeTypesOnPrefabShapesAndBonuses();
    void InitializeCandyAndSpawnPositions();
    void IncreaseScore();
    engine::Routine FindMatchesAndCollapse(engine::ObjectRef hit);
    void StartCheckForPotentialMatches();
    void StopCheckForPotentialMatches();
    engine::Routine CheckPotentialMatches();

    void PrikaziVideo();
    engine::Routine izbaciPanel();
    void Odgledano();
    void ZoviReklamu();
    void backToMeni();

    // "##.#": at most one decimal, no leading zero, no trailing zero decimal.
    static std::string FormatTimer(float seconds);
    // The colour word of a template name or type: after the first "_", up to the next.
    static std::string ColourWord(const std::string& name);

    const engine::MethodTable& Methods() const override;

private:
    struct BonusCell {
        int Row = 0, Column = 0;
        std::string Type;
    };
    void ReadInput();
    engine::GameObject* PieceUnderPointer() const;
    void FixSortingLayer(engine::GameObject& selected, engine::GameObject& other) const;
    engine::GameObject* MakePiece(const engine::GameObject& from, engine::Vector2 at, const std::string& type, int row,
                                  int column);
    engine::Vector2 CellCentre(int row, int column) const;
    void DestroyAllCandy();
    void RemoveFromScene(engine::GameObject& item);
    void CreateBonus(const BonusCell& cell);
    AlteredCandyInfo CreateNewCandyInSpecificColumns(const std::vector<int>& columns);
    void MoveAndAnimate(const std::vector<engine::GameObject*>& movedGameObjects, int distance);
    void ApplyGameOver();
    void ShowScore();
};
