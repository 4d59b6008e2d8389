#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "host/ads/VideoRewards.h"
#include "minigames/arcade/lines/LineColour.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}

// The colour-lines game on "ManagerDriveLine": shows the stored level, pays 2 coins per
// level won into "DrawPare" (the game's coins for the house), ends the game when a
// level's clock runs out with the double-coins offer, pauses on the back key.
//
// Log lines:
//   "LevelBroj <n> is no level of this board; level 0 is shown"
//   "no levels on this board"                                      (nothing is opened)
class DrawLinesManager : public engine::Behaviour {
public:
    static constexpr const char* kObject = VideoRewards::kDrawLinesReceiver;
    static constexpr const char* kGameOverFunc = "GameOverFunc";
    static constexpr const char* kCompletedOpen = "CompletedOpen";
    static constexpr const char* kOpen3x3 = "Open3x3";
    static constexpr const char* kOpen4x4 = "Open4x4";
    static constexpr const char* kOpen5x5 = "Open5x5";

    // The fills last found, by colour.
    std::vector<engine::GameObject*> PlavaPolja, ZelenaPolja, CrvenaPolja;
    engine::GameObject* PickMenu = nullptr;
    engine::GameObject* Object3x3 = nullptr;
    engine::GameObject* Object4x4 = nullptr;
    engine::GameObject* Object5x5 = nullptr;
    // The levels of each board size; the 3 x 3 list's index is the level number.
    std::vector<engine::GameObject*> Grid3x3Level, Grid4x4Level, Grid5x5Level;
    int PickLeveL = 0;
    // Coins won in this visit.
    int Pare = 0;
    // The game's stored coins (kept with "DrawPare").
    static inline int PareCuvaj = 0;
    engine::Text* PareText = nullptr;
    engine::GameObject* Completed = nullptr;
    engine::GameObject* GameOver = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    engine::GameObject* PauseMeni = nullptr;
    engine::GameObject* GridBackground = nullptr;
    engine::GameObject* GridSve = nullptr;
    engine::GameObject* Strelice = nullptr;
    // Sound on.
    static inline bool zvuk = true;
    engine::Image* Zvuk1 = nullptr;
    // The sound button's two pictures.
    std::string SndOn, SndOFF;
    engine::AudioSource* menuSnd = nullptr;
    engine::AudioSource* clickSnd = nullptr;
    engine::AudioSource* completeSnd = nullptr;
    engine::AudioSource* completeSnd1 = nullptr;
    engine::Text* Text = nullptr;
    engine::Text* TextScore = nullptr;
    // The video reward was collected.
    bool odgledanoB = false;

    void Start() override;
    void Update() override;

    void UnistiPlave1();
    void UnistiCrvene1();
    void UnistiZelene1();
    void CompletedOpen();
    void Continue();
    void GameOverFunc();
    void Score();
    engine::Routine ScoreCekaj();
    void ContinueOver();
    void gledajVideoZaDupliCoins();
    engine::Routine izbaciPanel();
    void Odgledano();
    void ZoviReklamu();
    void Restart();
    void Quit();
    void OpenPause();
    void PlayButton();
    void Zvuk();
    void Open3x3();
    void Open4x4();
    void Open5x5();

    const engine::MethodTable& Methods() const override;

private:
    // The stored level as an index of `levels`: 0 (logged) when it is none of them;
    // nothing (logged) when the list is empty.
    static std::optional<int> StoredLevel(const std::vector<engine::GameObject*>& levels);
    void HideFills(LineColour c);
    void EraseAll(std::initializer_list<LineColour> order);
    void HideLevels();
    void ShowLevel(const std::vector<engine::GameObject*>& levels, int index);
    void Open(engine::GameObject* board, const std::vector<engine::GameObject*>& levels);
    void SetVolumes(float own, float menu, float click, float complete, float complete1);
};
