// One frame of the house with the field shown, every plot planted and counting down and the
// wheel of fortune spinning on its panel, beside one frame of the plain house (the living
// room). The field's frame should stay under 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "HouseBench.h"
#include "core/CameraManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "field/Rulet.h"
#include "field/TimerDzak.h"
#include "rooms/RoomManager.h"

namespace {

using housebench::OpenTheHouse;

constexpr const char* kCrop = "dzak-vegetables-1-Sargarepa";

void BM_HouseFrame(benchmark::State& state) {
    OpenTheHouse();
    for (auto _ : state) engine::Engine::Get().Step();
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseFrameFieldAndWheel(benchmark::State& state) {
    OpenTheHouse();
    TimerDzak& timer = *Managers::DzakTimer;
    Managers::CameraRooms->CamtoNjiva();
    engine::GameObject::FindAny("NjivaObject")->SetActive(true);
    for (std::size_t i = 0; i < timer.NjivaFood.size(); ++i) {
        timer.ImenaNJiva[i] = kCrop;
        timer.NjivaFood[i] = TimerDzak::kPlanted;
        timer.NjivaObjects[i]->GetComponent<engine::SpriteRenderer>()->sprite =
            engine::SpriteLibrary::Load(std::string("Njiva/0/") + kCrop);
    }
    Managers::Room->OdgledaoVideoPanel->SetActive(true);
    Rulet& wheel = *engine::GameObject::FindAny("Rulet")->GetComponent<Rulet>();
    engine::Engine::Get().StepFrames(2);
    for (auto _ : state) {
        wheel.DirectionZ = 27;  // held at full speed
        wheel.OkreceSe = true;
        engine::Engine::Get().Step();
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_HouseFrameFieldAndWheel)->Unit(benchmark::kMicrosecond);

} // namespace
