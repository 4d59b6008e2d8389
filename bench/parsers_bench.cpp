// The readers of what the game loads, each on a large input against a time bound: every one
// must take time in proportion to its input. Each large-input run prints its time per read
// ("ms"), its bound ("bound_ms") and whether it kept to it ("within_bound" 1); the scaled
// runs fit their times to N (the input size) and print how well they fit ("RMS").
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/DatabaseManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "host/l10n/LanguageFile.h"
#include "host/l10n/LanguageXml.h"
#include "kitchen/ItemTable.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `read` once per iteration and reports its mean time against `boundMs`.
template <class Read>
void AgainstBound(benchmark::State& state, double boundMs, Read read) {
    // Adds up only the spans between the two clock readings, so the mean leaves out the benchmark
    // loop's own overhead. Whatever the lambda builds or frees itself is counted.
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        read();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Cleared after the clock has been read, so the cost of clearing stays out of the mean.
        engine::Log::Clear();
    }
    const double ms = total / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["bound_ms"] = boundMs;
    // A mean exactly on the bound counts as kept. Going over it only sets the counter to 0; the
    // run still completes.
    state.counters["within_bound"] = ms <= boundMs ? 1 : 0;
}

// --- Localisation: a one-megabyte continued line and 200,000 blank lines after it ----------
std::string LongLanguageFile(std::size_t lineLength, std::size_t blankLines) {
    // The long line follows a complete entry and a blank line, and has no keyword or quotes of its
    // own. The first newline of the last run ends that line: with 5 and 2 the text finishes
    // "wwwww\n\n", which is one blank line.
    return "msgid \"HELP\"\nmsgstr \"\"\n\n" + std::string(lineLength, 'w') + std::string(blankLines, '\n');
}

void BM_LanguageFileLongLineAndBlankLines(benchmark::State& state) {
    const std::string file = LongLanguageFile(1'000'000, 200'000);
    AgainstBound(state, 100, [&] { benchmark::DoNotOptimize(LanguageFile::Parse(file, "local_en")); });
}
BENCHMARK(BM_LanguageFileLongLineAndBlankLines)->Unit(benchmark::kMillisecond);

void BM_LanguageFileScaled(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // Five characters to each newline, the same proportion as the large run's 1,000,000 to
    // 200,000. The file is 6n characters plus a fixed head, so its length grows in step with the N
    // given to the fit.
    const std::string file = LongLanguageFile(n * 5, n);
    for (auto _ : state) benchmark::DoNotOptimize(LanguageFile::Parse(file, "local_en"));
    state.SetComplexityN(state.range(0));
}
// The sizes are 1024, 4096, 16384, 65536 and 262144, fitted to a straight line through N.
BENCHMARK(BM_LanguageFileScaled)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

// --- Inventory strings: 200,000 entries ----------------------------------------------------
std::string LongInventory(int entries) {
    std::string s;
    // Each name and each count ends with its own star, as in "food-desserts-0-Cake*3*". The index
    // keeps the names distinct, so no entry repeats an earlier one.
    for (int i = 0; i < entries; ++i) s += "food-desserts-" + std::to_string(i) + "-Cake*3*";
    return s;
}

void BM_InventoryStringOf200000Entries(benchmark::State& state) {
    const std::string saved = LongInventory(200'000);
    // The table is new on each call, so the bound covers filling it from empty, writing it back
    // and freeing it: 2.5 microseconds for each of the 200,000 entries.
    AgainstBound(state, 500, [&] {
        ItemTable table;
        table.Read(saved, "_items");
        benchmark::DoNotOptimize(table.Write());
    });
}
BENCHMARK(BM_InventoryStringOf200000Entries)->Unit(benchmark::kMillisecond);

void BM_InventoryStringScaled(benchmark::State& state) {
    const std::string saved = LongInventory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ItemTable table;
        table.Read(saved, "_items");
        benchmark::DoNotOptimize(table.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InventoryStringScaled)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

// --- Fixed labels: 100,000 nested elements, each with its text -----------------------------
std::string DeepDocument(int depth) {
    std::string s;
    // All the opening tags come first, so the nesting is as deep as the count. Depth 2 gives
    // "<word><word>text</word>text</word>", where the outer element's text follows its child.
    for (int i = 0; i < depth; ++i) s += "<word>";
    for (int i = 0; i < depth; ++i) s += "text</word>";
    return s;
}

void BM_LabelXmlNested100000Deep(benchmark::State& state) {
    const std::string xml = DeepDocument(100'000);
    AgainstBound(state, 100, [&] {
        std::string error;
        const auto doc = LanguageXml::Parse(xml, error);
        // Every element here is named "word", so none bears the name asked for. The lookup is
        // timed together with the parse.
        benchmark::DoNotOptimize(doc->FirstInnerText("word32"));
    });
}
BENCHMARK(BM_LabelXmlNested100000Deep)->Unit(benchmark::kMillisecond);

void BM_LabelXmlScaled(benchmark::State& state) {
    const std::string xml = DeepDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        // Parsing alone, without the lookup of the bounded run.
        benchmark::DoNotOptimize(LanguageXml::Parse(xml, error));
    }
    state.SetComplexityN(state.range(0));
}
// The top size is not a power of 4, so the last step only doubles: 1024, 4096, 16384, 65536, then
// 131072.
BENCHMARK(BM_LabelXmlScaled)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity(benchmark::oN);

// --- The catalogue: 20,000 wardrobe items and 20,000 level records -------------------------
void BM_CatalogueOf20000ItemsAndLevels(benchmark::State& state) {
    using nlohmann::json;
    // The name is fixed, so two runs at the same time would share the folder. It is removed at the
    // end, and the library may call this function several times while it settles the iteration
    // count.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pethouse-bench-catalogue";
    std::filesystem::create_directories(folder);
    json food = json::object(), hats = json::array(), levels = json::array();
    for (const char* c : {"desserts", "drinks", "fast-food", "fruits", "meals", "potions", "vegetables", "mixerfood"})
        food[c] = json::array();
    for (int i = 0; i < 20'000; ++i) {
        hats.push_back({{"id", "wardrobe-hat-" + std::to_string(i) + "-Cap"}, {"title", "Cap"}, {"levelUnlock", i % 1000},
                        {"price", 10}});
        // Ids repeat every 1000 records: 5, 1005 and 2005 all get id 5, so each id occurs 20
        // times.
        levels.push_back({{"id", i % 1000}, {"xp", 10}, {"coins", 5}});
    }
    json wardrobe = {{"hats", hats}, {"glasses", json::array()}, {"fur", json::array()},
                     {"eyes", json::array()}, {"clothes", json::array()}, {"maska", json::array()}};
    const json doc = {{"food", food}, {"dzak", {{"vegetables", json::array()}, {"fruits", json::array()}}},
                      {"wardrobe", wardrobe}, {"Levels", levels}};
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the first Startup.
    std::ofstream(folder / "Items.json") << doc.dump();
    engine::DataFolders::SetReadOnly(folder);
    engine::PlayerPrefs::OpenInMemory();
    engine::Engine::Get().Reset();
    auto& catalogue = engine::GameObject::Create("GameManagers")->AddComponent<DatabaseManager>();
    AgainstBound(state, 1000, [&] {
        // The same component starts up again on each iteration, so later passes run on one that
        // already holds a loaded catalogue.
        catalogue.Startup();
        benchmark::DoNotOptimize(catalogue.GetLevelList());
    });
    // The reference to the catalogue must not be used past this point. The folder setting is put
    // back before the folder itself is deleted.
    engine::Engine::Get().Reset();
    engine::DataFolders::SetReadOnly({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CatalogueOf20000ItemsAndLevels)->Unit(benchmark::kMillisecond);

// --- An animator controller of 20,000 states, each with a transition to the next -----------
void BM_ControllerOf20000States(benchmark::State& state) {
    using nlohmann::json;
    json states = json::array(), transitions = json::array();
    for (int i = 0; i < 20'000; ++i) {
        states.push_back({{"name", "S" + std::to_string(i)}, {"length", 1}});
        // The transitions form a ring: S0 goes to S1, and the modulo sends S19999 back to S0, so
        // every target is a state that exists.
        transitions.push_back({{"from", "S" + std::to_string(i)}, {"to", "S" + std::to_string((i + 1) % 20'000)},
                               {"hasExitTime", true}});
    }
    const json doc = {{"states", states}, {"transitions", transitions}};
    // The document is already in memory as JSON values, so parsing JSON text is no part of the
    // time.
    AgainstBound(state, 500, [&] { benchmark::DoNotOptimize(engine::AnimatorController::FromJson("Big", doc)); });
}
BENCHMARK(BM_ControllerOf20000States)->Unit(benchmark::kMillisecond);

} // namespace
