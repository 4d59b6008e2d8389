/*
 * Gives the shop tests a house with its supermarket and short readers that turn a shelf and a
 * slot, both counted from 1, into the food, price, badge or icon found there. A shelf test opens
 * the house, calls ShowCategory and then reads. The readers look at live scene objects, so what
 * they return holds only until the next category is shown.
 */
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "kitchen/BuyFood.h"
#include "kitchen/FoodShelfManager.h"
#include "support/HouseFixture.h"

namespace kitchentest {

// The house with its supermarket, and what a test reads of the shelves.
class Supermarket : public testkit::HouseTest {
protected:
    FoodShelfManager& Shelf() { return *Managers::FoodShelf; }
    engine::GameObject* Slot(int s, int k) { return Shelf().Slot(s, k); }
    BuyFood& Buy(int s, int k) { return *Slot(s, k)->GetComponent<BuyFood>(); }
    std::string FoodAt(int s, int k) { return Shelf().SlotShows(s, k) ? Buy(s, k).food->ID : "-"; }
    std::string Price(int s, int k) {
        return engine::GameObject::FindAny("shelf" + std::to_string(s) + "Price" + std::to_string(k))
            ->GetComponent<engine::TextMesh>()
            ->text;
    }
    engine::GameObject* Picture(int s, int k) {
        return engine::GameObject::FindAny("P" + std::to_string(s) + "Slika" + std::to_string(k));
    }
    bool Badge(int s, int k) { return Picture(s, k)->children()[FoodShelfManager::kBadgeChild]->activeSelf(); }
    std::string Icon(int s, int k);
    // Calls AddFood directly, without the arrow methods, so the shelf counters and the index have
    // to be set here first.
    void ShowCategory(int index) {
        Shelf()._shelf1Cnt = Shelf()._shelf2Cnt = Shelf()._shelf3Cnt = 0;
        Shelf()._foodTypeIndex = index;
        Shelf().AddFood(index);
    }
    // The catalogue the game ships, to change for a test.
    static nlohmann::json ShippedCatalogue() {
        // Without the variable the path is relative to the working directory. A file that cannot
        // be opened makes the parse throw.
        const char* data = std::getenv("PETHOUSE_DATA");
        std::ifstream in(std::string(data ? data : "data") + "/Items.json");
        return nlohmann::json::parse(in);
    }
    // The interface sounds played since the last call.
    std::vector<std::string> Sounds() {
        // The names are copied before the log is cleared, so a second call straight after returns
        // an empty list.
        std::vector<std::string> out;
        engine::AudioSource* source = Managers::AudioUi->UiAudioSource;
        for (const auto& r : source->playLog()) out.push_back(r.clip);
        source->ClearPlayLog();
        return out;
    }
};

} // namespace kitchentest
