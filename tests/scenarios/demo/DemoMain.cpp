// A two-scene program for the driver's own scenarios: scene 0 loads scene 1 in the
// background with its activation held until the host (or a script) says to go on.
#include <string>

#include "engine/app/Program.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class DemoLoader : public Behaviour {
public:
    void Start() override {
        load_ = SceneManager::LoadSceneAsync(1);
        load_->SetAllowSceneActivation(false);
        Log::Info("loading house");
        StartCoroutine("AskHost");
    }
    void Update() override {
        if (!held_ && load_ && load_->progress() >= 0.9f) {
            held_ = true;
            Log::Info("house held at 0.9");
        }
    }
    Routine AskHost() {
        co_await Seconds(1.0);
        if (Application::isDevice()) HostActivity::Current()->Call("prikaziContinue", {""});
    }
    void nastaviContinueIzAS(const std::string&) { Invoke("OpenScene", 0.1f); }
    void OpenScene() {
        Log::Info("opening house");
        load_->SetAllowSceneActivation(true);
    }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable::Of<DemoLoader>()
                                         .Add("nastaviContinueIzAS", &DemoLoader::nastaviContinueIzAS)
                                         .Add("OpenScene", &DemoLoader::OpenScene)
                                         .AddRoutine("AskHost", &DemoLoader::AskHost);
        return t;
    }

private:
    std::shared_ptr<AsyncOperation> load_;
    bool held_ = false;
};

class DemoPet : public Behaviour {
public:
    void Awake() override {
        PlayerPrefs::SetInt("visits", PlayerPrefs::GetInt("visits") + 1);
        food_ = PlayerPrefs::GetInt("food", 10);
        StartCoroutine("Hunger");
    }
    Routine Hunger() {
        for (;;) {
            co_await Seconds(1.0);
            if (food_ > 0) --food_;
        }
    }
    void Feed(int amount) {
        food_ += amount;
        Log::Info("fed " + std::to_string(amount));
    }
    void OnApplicationFocus(bool focus) override {
        if (!focus) PlayerPrefs::SetInt("food", food_);
    }
    void OnApplicationQuit() override { PlayerPrefs::SetString("goodbye", "see you"); }
    const MethodTable& Methods() const override {
        static const MethodTable t =
            MethodTable::Of<DemoPet>().Add("Feed", &DemoPet::Feed).AddRoutine("Hunger", &DemoPet::Hunger);
        return t;
    }

private:
    int food_ = 0;
};

void RegisterDemoScenes() {
    SceneManager::Register(0, "DemoBoot", [] { GameObject::Create("Loading")->AddComponent<DemoLoader>(); });
    SceneManager::Register(1, "DemoHouse", [] {
        GameObject* pet = GameObject::Create("Pet");
        pet->AddComponent<DemoPet>();
        GameObject::Create("Bowl", pet)->SetActive(false);
    });
}

} // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, RegisterDemoScenes); }
