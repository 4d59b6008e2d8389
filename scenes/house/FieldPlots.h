#pragma once
#include <vector>

namespace engine {
class GameObject;
class Image;
class TextMesh;
}
class TimerDzak;
class InventoryManagerDzak;

// What the field room holds: its plots "1" to "8" (the first row's crop pictures "Food1" to
// "Food4"), the bench of sack slots "InventoryNjiva1" to "InventoryNjiva4", the sickle "Srp"
// with its holder, the hint arrows on "PrviRed", the seed and sickle clouds, one speed-up
// panel per plot and the produce picker "KompletnaHrana" on the field's canvas.
struct FieldPlotsObjects {
    std::vector<engine::GameObject*> plots;
    std::vector<engine::GameObject*> crops;
    std::vector<engine::GameObject*> panels;
    std::vector<engine::GameObject*> bench;
    std::vector<engine::TextMesh*> benchCounts;
    std::vector<engine::Image*> produce;
    engine::GameObject* seedCloud;
    engine::GameObject* sickleCloud;
    engine::GameObject* sickle;
    engine::GameObject* picker;
};
FieldPlotsObjects BuildFieldPlots(engine::GameObject* room);
// The field timers' and the sack slots' lists from the field (the slots' supermarket
// pictures are the sack shelf's).
void WireFieldPlots(const FieldPlotsObjects& field, TimerDzak& timer, InventoryManagerDzak& sacks,
                    const std::vector<engine::GameObject*>& shelfSlots);
