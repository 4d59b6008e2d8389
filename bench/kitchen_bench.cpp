// The kitchen's work against the house's frame budget of 0.2 ms: reading and writing a
// 1,000-entry inventory string, one supermarket shelf fill (AddFood) and one kitchen refill
// (the plates given back and filled again, and the inventory saved). Each prints its mean
// time and the share of the budget it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "HouseBench.h"
#include "core/Managers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/ItemTable.h"

namespace {

constexpr double kFrameBudgetMs = 0.2;
constexpr int kEntries = 1000;

std::string ThousandEntries() {
    std::string s;
    for (int i = 0; i < kEntries; ++i) s += "food-bench-" + std::to_string(i) + "-Food*" + std::to_string(i % 7 + 1) + "*";
    return s;
}

// Runs `body` once per iteration and reports its mean against the frame budget.
template <class Body>
void Measure(benchmark::State& state, Body body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = mean;
    state.counters["of_0.2ms_frame_%"] = 100.0 * mean / kFrameBudgetMs;
}

void BM_ReadThousandEntryInventory(benchmark::State& state) {
    const std::string saved = ThousandEntries();
    ItemTable table;
    Measure(state, [&] {
        table.Read(saved, "_items");
        benchmark::DoNotOptimize(table.size());
    });
}
BENCHMARK(BM_ReadThousandEntryInventory)->Unit(benchmark::kMicrosecond);

void BM_WriteThousandEntryInventory(benchmark::State& state) {
    ItemTable table;
    table.Read(ThousandEntries());
    Measure(state, [&] { benchmark::DoNotOptimize(table.Write()); });
}
BENCHMARK(BM_WriteThousandEntryInventory)->Unit(benchmark::kMicrosecond);

void BM_ShelfFill(benchmark::State& state) {
    housebench::OpenTheHouse();
    FoodShelfManager& shelf = *Managers::FoodShelf;
    Measure(state, [&] {
        shelf._shelf1Cnt = shelf._shelf2Cnt = shelf._shelf3Cnt = 0;
        shelf.AddFood(3);
    });
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_ShelfFill)->Unit(benchmark::kMicrosecond);

void BM_KitchenRefillOfThousandFoods(benchmark::State& state) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetString("_items", ThousandEntries());
    housebench::OpenTheHouse();
    engine::PlayerPrefs::SetString("_items", ThousandEntries());
    InventoryManager& inventory = *Managers::Inventory;
    inventory.Load();
    Measure(state, [&] {
        inventory.HideFoodContainers();
        inventory.DeleteItems();
        inventory.InstantiateItem();
    });
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_KitchenRefillOfThousandFoods)->Unit(benchmark::kMicrosecond);

} // namespace
