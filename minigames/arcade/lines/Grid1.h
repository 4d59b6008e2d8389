#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
class Text;
}

// One colour-lines level: when its object first shows, it lays out its board of cells
// (each with a fill per colour, a border piece and its balls in the 3 x 3 block) and
// gives the level 10 seconds; while it shows, the clock runs down and, once below 0,
// the game is over.
//
// Log line: "Grid1: a board needs rows and columns" (the level is left empty).
class Grid1 : public engine::Behaviour {
public:
    static constexpr float kLevelSeconds = 10.f;

    // Column (x) and row (y) of each ball.
    engine::Vector2 pozicijaPlave{}, pozicijaPlave2{}, pozicijaCrvene{}, pozicijaCrvene2{}, pozicijaZelene{},
        pozicijaZelene2{};
    engine::Text* TimerText = nullptr;
    engine::GameObject* LopticaPlava = nullptr;
    engine::GameObject* LopticaPlavaZ = nullptr;
    engine::GameObject* LopticaCrvena = nullptr;
    engine::GameObject* LopticaCrvenaZ = nullptr;
    engine::GameObject* LopticaZelena = nullptr;
    engine::GameObject* LopticaZelenaZ = nullptr;
    engine::GameObject* CrvenaKocka = nullptr;
    engine::GameObject* PlavaKocka = nullptr;
    engine::GameObject* ZelenaKocka = nullptr;
    int rows = 3;
    int cols = 3;
    // The board's size in world units.
    engine::Vector2 gridSize{3, 3};
    std::shared_ptr<engine::Sprite> cellSprite;

    engine::GameObject* Lop = nullptr;
    engine::Vector2 gridOffset{}, cellSize{}, cellScale{};
    engine::Vector3 pos1{};
    engine::GameObject* cO = nullptr;
    int row = 0;
    int col = 0;
    // Seconds left on the level shown.
    static inline float Timer = kLevelSeconds;

    void Start() override;
    void Update() override;
    void InitCells();
    void FuncLopticaPlavaZ();

private:
    void AddBorder(engine::GameObject& cell) const;
};
