/*
 * Builds a shared lookup from power-up type to template, and stops answering from it once the
 * templates are gone, which a weak token from RunnerTemplates reveals.
 */
#include "minigames/action/runner/ConsumableDatabase.h"

#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/RunnerTemplates.h"

void ConsumableDatabase::Load() {
    if (s_Loaded && !s_Templates.expired()) return;
    s_ConsumablesDict.clear();
    s_Templates = RunnerTemplates::Token();
    // If two templates have the same type, try_emplace keeps the first.
    for (Consumable* c : consumbales) s_ConsumablesDict.try_emplace(c->GetConsumableType(), c);
    s_Loaded = true;
}

Consumable* ConsumableDatabase::GetConsumbale(ConsumableType type) {
    // An expired token means the stored pointers may dangle, so none is returned.
    if (!s_Loaded || s_Templates.expired()) return nullptr;
    auto it = s_ConsumablesDict.find(type);
    return it == s_ConsumablesDict.end() ? nullptr : it->second;
}

void ConsumableDatabase::Clear() {
    s_ConsumablesDict.clear();
    s_Loaded = false;
}
