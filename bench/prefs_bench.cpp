// Cost of the preferences store: a write goes to SQLite at once, a read comes from memory.
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file-backed store in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        store_ = std::make_unique<engine::PrefsStore>((dir_ / "prefs.db").string());
    }
    ~TempStore() {
        store_.reset();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    engine::PrefsStore& operator*() { return *store_; }
    engine::PrefsStore* operator->() { return store_.get(); }

private:
    fs::path dir_;
    std::unique_ptr<engine::PrefsStore> store_;
};

void CheckPersistent(benchmark::State& state, const engine::PrefsStore& store) {
    if (!store.persistent()) state.SkipWithError("the store fell back to memory");
}

// One preference write: a committed upsert of an existing key, a new value each time.
// Besides the mean, each write is timed on its own: median_us and p99_us are per write.
void BM_SetInt(benchmark::State& state) {
    TempStore store;
    CheckPersistent(state, *store);
    store->SetInt("coins", 0);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->SetInt("coins", ++value);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BM_SetInt)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A write among a realistic number of keys, cycling through them.
void BM_SetIntAmong200Keys(benchmark::State& state) {
    TempStore store;
    CheckPersistent(state, *store);
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) {
        keys.push_back("stat_" + std::to_string(i));
        store->SetInt(keys.back(), i);
    }
    int value = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        store->SetInt(keys[next], ++value);
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_SetIntAmong200Keys)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    TempStore store;
    CheckPersistent(state, *store);
    const std::string base(64, 'x');
    int value = 0;
    for (auto _ : state) store->SetString("name", base + std::to_string(++value));
}
BENCHMARK(BM_SetString)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A read of a hot key never reaches SQLite.
void BM_GetInt(benchmark::State& state) {
    TempStore store;
    CheckPersistent(state, *store);
    store->SetInt("coins", 42);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("coins"));
}
BENCHMARK(BM_GetInt);

void BM_Flush(benchmark::State& state) {
    TempStore store;
    CheckPersistent(state, *store);
    int value = 0;
    for (auto _ : state) {
        store->SetInt("coins", ++value);
        store->Flush();
    }
}
BENCHMARK(BM_Flush)->Unit(benchmark::kMicrosecond);

} // namespace
