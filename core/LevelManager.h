#pragma once
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "base/Level.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}

// The player's level and the experience towards the next one, shown on the heads-up
// display; runs the level-up with its panel, its coins and the items it unlocks.
//
// Level k's record (position k of _levels) is the step from level k to k + 1: the
// experience it needs, the coins it pays and the wardrobe items its panel shows. The
// highest level is the number of records; no experience is gathered there.
class LevelManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    int level() const { return level_; }
    void addXp(float xp);
    void levelUP();
    void ExitLevelUpSplash();
    void ExitFunkcija();
    void WatchVideoLevel();
    void OdgledaoVideo();
    // The panel's video came back watched: the level's coins once more, and the panel
    // closes (reached by name from the advert manager).
    void PayLevelVideo();
    void Bla();
    void DisplayLevels();

    engine::Routine CekajOpet();
    engine::Routine OpenCanvas();
    engine::Routine Sacekaj();
    engine::Routine ExitAnimacija();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* ButtonWatchWideo = nullptr;
    engine::GameObject* Hud = nullptr;
    engine::GameObject* DnevnaIkonice = nullptr;
    bool PoceoLevel = false;
    engine::GameObject* BedRoom = nullptr;
    engine::Slider* xpSlid = nullptr;
    engine::Text* percentageText = nullptr;
    engine::Text* levelText = nullptr;
    engine::GameObject* levelUpCanvas = nullptr;
    engine::Text* levelUpLevel = nullptr;
    engine::Text* levelUpCoins = nullptr;
    engine::GameObject* ItemsGroupe = nullptr;
    engine::GameObject* UIItem = nullptr;  // the tile template: children "Text" and "Image"
    std::string eyes, clothes, fur, Wall, Kape, Glasses;  // tile pictures by item kind
    engine::Animator* PreLevel = nullptr;
    engine::Animator* ItemChild = nullptr;
    float _xp = 0.f;
    float _xpToLevelUp = 0.f;
    std::vector<Level> _levels;
    int _maxLevel = 0;
    std::vector<engine::GameObject*> _destroyOnExit;
    engine::Text* _UIItemText = nullptr;
    engine::Image* _UIItemImage = nullptr;

private:
    // The record at position k, or none.
    const Level* Record(int k) const;
    // False (logged once) while Startup has not run to its end: nothing may be written then.
    bool HasStarted();
    // A level-up is under way or its panel is still up.
    bool PanelUp() const;
    static bool TutorialDone();
    static void PetPlays(const std::string& state);
    void ShowFraction();
    // The tile picture of an item kind ("hat", "odela", ...); none for an unknown kind.
    const std::string* PictureFor(const std::string& kind) const;

    ManagerStatus status_ = ManagerStatus::Shutdown;
    int level_ = 1;
    int levelUpFrom_ = 1;  // L, the level the current level-up started from
    bool warnedNotStarted_ = false;
};
