// Drawing one frame of the house off-screen at 1080 x 1920, as the window draws it: the
// camera's background, every renderer of the rooms and every canvas with its texts. It
// should cost under 4 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HouseBench.h"
#include "engine/platform/FontFile.h"
#include "engine/platform/SdlText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

void BM_DrawAHouseFrame(benchmark::State& state) {
    housebench::OpenTheHouse();  // started, laid out
    std::string error;
    std::shared_ptr<engine::SdlText> text;
    if (const auto font = engine::FontFile::Find(error)) text = engine::SdlText::Open(*font, error);
    if (!text) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::ScreenRenderer renderer(text);
    renderer.Draw();  // the texts laid out once, as a window's first frame does
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Draw().pixels().data());
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_DrawAHouseFrame)->Unit(benchmark::kMillisecond);

} // namespace
