// A two-scene program for the driver's own scenarios: scene 0 loads scene 1 in the
// background with its activation held until the host (or a script) says to go on.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/Program.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Loads the house in the background while its own scene stays up, and lets it open only after an
// answer arrives. Start begins the load and the AskHost routine; the answer comes in through
// nastaviContinueIzAS, which schedules OpenScene.
class DemoLoader : public Behaviour {
public:
    void Start() override {
        load_ = SceneManager::LoadSceneAsync(1);
        // Activation is switched off right after the load is requested, so the house cannot take
        // over before OpenScene switches it on again.
        load_->SetAllowSceneActivation(false);
        Log::Info("loading house");
        StartCoroutine("AskHost");
    }
    void Update() override {
        // With activation off the load waits at 0.9, so this tests for 0.9 and not 1.0. The held_
        // flag keeps the message to one, although Update goes on running.
        if (!held_ && load_ && load_->progress() >= 0.9f) {
            held_ = true;
            Log::Info("house held at 0.9");
        }
    }
    Routine AskHost() {
        co_await Seconds(1.0);
        // Off the device no call goes out, so the scene stays held until something else sends
        // nastaviContinueIzAS.
        if (Application::isDevice()) HostActivity::Current()->Call("prikaziContinue", {""});
    }
    // The text argument is ignored; its arrival alone is the signal. OpenScene follows 0.1 s
    // later.
    void nastaviContinueIzAS(const std::string&) { Invoke("OpenScene", 0.1f); }
    void OpenScene() {
        Log::Info("opening house");
        load_->SetAllowSceneActivation(true);
    }
    // Invoke and StartCoroutine above pass their targets as strings, so a renamed method must be
    // renamed here and in those strings too.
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
    // The loop keeps running at zero, so food added later by Feed shrinks again. The default store
    // of 10 is used up after ten seconds.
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
    // Hunger and Feed change only the number in memory; losing focus is what writes it, and Awake
    // reads it back at the next creation.
    void OnApplicationFocus(bool focus) override {
        if (!focus) PlayerPrefs::SetInt("food", food_);
    }
    void OnApplicationQuit() override { PlayerPrefs::SetString("goodbye", "see you"); }
    void GoToYard() { SceneManager::LoadScene(2); }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable::Of<DemoPet>()
                                         .Add("Feed", &DemoPet::Feed)
                                         .Add("GoToYard", &DemoPet::GoToYard)
                                         .AddRoutine("Hunger", &DemoPet::Hunger);
        return t;
    }

private:
    int food_ = 0;
};

// A bone that follows the finger while it is dragged.
class DemoBone : public Behaviour {
public:
    void OnMouseDrag() override {
        Camera* cam = Camera::main();
        if (!cam) return;
        const Vector3 p = Input::mousePosition();
        // The depth passed is the distance from the camera to the plane z = 0: with the yard's
        // camera at z = -10 it is 10.
        Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, -cam->transform().position().z});
        world.z = 0.f;
        transform().SetPosition(world);
    }
};

// The dog eats what is dropped on its mouth.
class DemoDog : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        // The match is by object name, so it depends on BuildYard calling the object "Bone" and
        // giving the dog an Animator.
        if (other.gameObject().name() == "Bone") GetComponent<Animator>()->SetTrigger("eat");
    }
};

void BuildYard() {
    Camera* cam = &GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().SetTag("MainCamera");
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.f);
    cam->transform().SetPosition({0, 0, -10});
    GameObject* bone = GameObject::Create("Bone");
    bone->transform().SetPosition({-3, 0, 0});
    bone->AddComponent<BoxCollider2D>();
    bone->AddComponent<DemoBone>();
    GameObject* dog = GameObject::Create("Dog");
    dog->transform().SetPosition({3, 0, 0});
    dog->AddComponent<BoxCollider2D>().SetIsTrigger(true);
    dog->AddComponent<Animator>().SetController("Dog");
    dog->AddComponent<DemoDog>();
}

// The indices are used as plain numbers elsewhere: DemoLoader loads 1 and GoToYard loads 2.
void RegisterDemoScenes() {
    SceneManager::Register(0, "DemoBoot", [] { GameObject::Create("Loading")->AddComponent<DemoLoader>(); });
    SceneManager::Register(1, "DemoHouse", [] {
        GameObject* pet = GameObject::Create("Pet");
        pet->AddComponent<DemoPet>();
        GameObject::Create("Bowl", pet)->SetActive(false);
    });
    SceneManager::Register(2, "DemoYard", BuildYard);
}

} // namespace

// The three names in the answer must match AskHost's call, the object created for scene 0 and the
// entry in DemoLoader's method table.
int main(int argc, char** argv) {
    // On the device the stand-in host lets the boot scene go on, as the phone does.
    return RunProgram(argc, argv, {"pethouse-demo", RegisterDemoScenes, {{{"prikaziContinue", "Loading", "nastaviContinueIzAS", ""}}, {}}});
}
