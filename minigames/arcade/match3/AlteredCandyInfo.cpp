/*
 * Collects moved pieces as handles, so a piece destroyed after being added is dropped when the
 * list is read.
 */
#include "minigames/arcade/match3/AlteredCandyInfo.h"

#include <algorithm>

// Null and repeated pieces are ignored; the search is linear over the handles held.
void AlteredCandyInfo::AddCandy(engine::GameObject* go) {
    if (!go) return;
    if (std::none_of(newCandy.begin(), newCandy.end(), [&](const engine::ObjectRef& r) { return r.Is(go); }))
        newCandy.emplace_back(go);
}

std::vector<engine::GameObject*> AlteredCandyInfo::AlteredCandy() const {
    std::vector<engine::GameObject*> out;
    for (const engine::ObjectRef& r : newCandy)
        if (engine::GameObject* go = r.get()) out.push_back(go);
    return out;
}
