/*
 * Builds a level's board out of one cell template and then runs its countdown. InitCells walks the
 * grid and leaves the current cell in row, col, cO and pos1; AddBorder and FuncLopticaPlavaZ read
 * those members, so they work only from inside that loop. The clock is static and shared by the
 * levels, which lets DrawLinesManager refill it when it moves to another level.
 */
#include "minigames/arcade/lines/Grid1.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/lines/p1InstantiateGranica.h"
#include "minigames/arcade/lines/p2InstantiateGranica.h"
#include "minigames/arcade/lines/p3InstantiateGranica.h"
#include "minigames/arcade/lines/p4InstantiateGranica.h"
#include "minigames/arcade/lines/p5InstantiateGranica.h"
#include "minigames/arcade/lines/p6InstantiateGranica.h"
#include "minigames/arcade/lines/p7InstantiateGranica.h"
#include "minigames/arcade/lines/p8InstantiateGranica.h"
#include "minigames/arcade/lines/p9InstantiateGranica.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kNoSize = "Grid1: a board needs rows and columns";
constexpr const char* kCellName = "Cell";
// Balls lie in front of the board, at this depth.
constexpr float kBallDepth = 5.f;
constexpr float kBallScale = 0.7679999f;
// Balls and borders only in the top left 3 x 3 block.
constexpr int kBlock = 3;
} // namespace

void Grid1::Start() {
    Timer = kLevelSeconds;
    InitCells();
}

void Grid1::Update() {
    Timer -= engine::Time::deltaTime();
    // Rounded, not cut: 9.6 shows 10, and 0.4 already shows 0 although the level is still running.
    if (TimerText) TimerText->text = std::to_string(static_cast<int>(std::nearbyint(Timer)));  // halves to even
    // Strictly below 0, so a clock at exactly 0 still gives one more frame.
    if (Timer < 0.f) GameObject::SendMessageTo(DrawLinesManager::kObject, DrawLinesManager::kGameOverFunc);
}

void Grid1::InitCells() {
    // Stops before the divisions by rows and cols below.
    if (rows <= 0 || cols <= 0) {
        engine::Log::Warning(kNoSize);
        return;
    }
    GameObject* cellTemplate = GameObject::Create(kCellName, &gameObject());
    auto& sr = cellTemplate->AddComponent<engine::SpriteRenderer>();
    sr.sprite = cellSprite;
    engine::Vector2 spriteSize{1, 1};
    if (cellSprite) {
        const engine::Rect b = cellSprite->bounds();
        // A picture without width or height keeps the 1 x 1 size, which avoids dividing by zero
        // when the scale is worked out.
        if (b.width > 0 && b.height > 0) spriteSize = {b.width, b.height};
    }
    const engine::Vector2 newCellSize{gridSize.x / static_cast<float>(cols), gridSize.y / static_cast<float>(rows)};
    // Stretches the picture to fill its cell: a board 3 wide with 3 columns has cells 1 wide, so a
    // picture 0.5 wide is scaled by 2.
    cellScale = {newCellSize.x / spriteSize.x, newCellSize.y / spriteSize.y};
    cellSize = newCellSize;
    cellTemplate->transform().SetLocalScale({cellScale.x, cellScale.y, 1});
    // Centre of the first cell relative to the board's centre. For size 3 and cells of 1 it is 0.5
    // - 1.5 = -1, so the columns lie at -1, 0 and 1.
    gridOffset = cellSize * 0.5f - gridSize * 0.5f;

    const Vector3 board = transform().position();
    // The loop counters are members, because the helpers called inside need to know which cell is
    // being built.
    for (row = 0; row < rows; ++row)
        for (col = 0; col < cols; ++col) {
            const Vector3 centre{static_cast<float>(col) * cellSize.x + gridOffset.x + board.x,
                                 static_cast<float>(row) * cellSize.y + gridOffset.y + board.y, board.z};
            cO = GameObject::Instantiate(*cellTemplate);
            cO->transform().SetPosition(centre);
            cO->transform().SetEulerAngles({0, 0, 0});
            for (GameObject* fillTemplate : {PlavaKocka, CrvenaKocka, ZelenaKocka}) {
                if (!fillTemplate) continue;
                GameObject* fill = GameObject::Instantiate(*fillTemplate, cO);
                fill->SetName(fillTemplate->name());  // the fills go by their colour's name
                fill->transform().SetPosition(centre);
                fill->transform().SetLocalScale({1, 1, 1});
                fill->SetActive(true);
            }
            cO->SetParent(&gameObject());
            // Set before the balls are made, since they are placed at pos1. It takes x and y from
            // the cell but has its own depth.
            pos1 = {centre.x, centre.y, kBallDepth};
            if (row < kBlock && col < kBlock) {
                AddBorder(*cO);
                FuncLopticaPlavaZ();
            }
        }
    // The template was only a pattern for the copies and would otherwise remain as an extra cell
    // under the board.
    GameObject::Destroy(cellTemplate);
}

void Grid1::AddBorder(GameObject& cell) const {
    // Row 2 is the top row.
    switch ((kBlock - 1 - row) * kBlock + col) {
    case 0: cell.AddComponent<p1InstantiateGranica>(); break;
    case 1: cell.AddComponent<p2InstantiateGranica>(); break;
    case 2: cell.AddComponent<p3InstantiateGranica>(); break;
    case 3: cell.AddComponent<p4InstantiateGranica>(); break;
    case 4: cell.AddComponent<p5InstantiateGranica>(); break;
    case 5: cell.AddComponent<p6InstantiateGranica>(); break;
    case 6: cell.AddComponent<p7InstantiateGranica>(); break;
    case 7: cell.AddComponent<p8InstantiateGranica>(); break;
    default: cell.AddComponent<p9InstantiateGranica>(); break;
    }
}

// Places the balls of all three colours, not just one. Lop ends up holding the last ball made.
void Grid1::FuncLopticaPlavaZ() {
    const std::pair<engine::Vector2, GameObject*> balls[] = {
        {pozicijaPlave2, LopticaPlavaZ}, {pozicijaPlave, LopticaPlava},   {pozicijaCrvene, LopticaCrvena},
        {pozicijaCrvene2, LopticaCrvenaZ}, {pozicijaZelene, LopticaZelena}, {pozicijaZelene2, LopticaZelenaZ},
    };
    for (const auto& [at, ballTemplate] : balls) {
        // Compared exactly, so a position must be a whole number inside the block; 1.5 or 3
        // matches no cell and the ball is never made. Two balls with the same position both appear
        // in that cell.
        if (!ballTemplate || at.y != static_cast<float>(row) || at.x != static_cast<float>(col)) continue;
        Lop = GameObject::Instantiate(*ballTemplate);
        Lop->transform().SetPosition(pos1);
        Lop->transform().SetEulerAngles({0, 0, 0});
        Lop->SetParent(cO);
        // Set after the ball has its parent, so the size is relative to the cell.
        Lop->transform().SetLocalScale({kBallScale, kBallScale, kBallScale});
        Lop->SetActive(true);
    }
}
