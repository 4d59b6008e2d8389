#pragma once
#include <map>
#include <memory>
#include <vector>

#include "minigames/action/runner/ConsumableType.h"

class Consumable;

// The power-up templates. Load builds the shared table by kind once (the first load wins,
// for as long as its templates live).
class ConsumableDatabase {
public:
    std::vector<Consumable*> consumbales;

    void Load();
    static Consumable* GetConsumbale(ConsumableType type);
    static void Clear();

private:
    static inline std::map<ConsumableType, Consumable*> s_ConsumablesDict;
    static inline bool s_Loaded = false;
    static inline std::weak_ptr<int> s_Templates;
};
