/*
 * Puts fixed packs of potions into the inventory without touching a balance. The pack methods
 * differ only in the identifier and number they hand to Pack, which does the adding and saving.
 * Buyui runs the four in turn, so it saves four times, and BuyGame goes through it.
 */
#include "kitchen/Buying.h"

#include "core/Managers.h"
#include "kitchen/InventoryManager.h"

// Does nothing when the inventory is not available. Units go in one at a time and are saved once
// after the loop, so a pack of 10 makes ten AddItem calls and one Save.
void Buying::Pack(const char* id, int units) {
    InventoryManager* inventory = IfStarted(Managers::Inventory);
    if (!inventory) return;
    for (int i = 0; i < units; ++i) inventory->AddItem(id);
    inventory->Save();
}

void Buying::MaxPotions() { Pack(kMax, 5); }
void Buying::Energy() { Pack(kEnergy, 10); }
void Buying::Food() { Pack(kHungry, 10); }
void Buying::SleepPotions() { Pack(kSleep, 1); }

void Buying::Buyui() {
    MaxPotions();
    Energy();
    Food();
    SleepPotions();
}

void Buying::BuyGame() { Buyui(); }

const engine::MethodTable& Buying::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Buying>()
                                                 .Add("MaxPotions", &Buying::MaxPotions)
                                                 .Add("Energy", &Buying::Energy)
                                                 .Add("Food", &Buying::Food)
                                                 .Add("SleepPotions", &Buying::SleepPotions)
                                                 .Add("Buyui", &Buying::Buyui)
                                                 .Add("BuyGame", &Buying::BuyGame);
    return table;
}
