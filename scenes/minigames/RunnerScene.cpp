/*
 * Assembles the endless runner: music, powerups, track, runner, three game states, their screens
 * and the quit panel. The helpers build one branch each and BuildRunnerScene joins them by
 * pointers, so an object has to exist before the component that refers to it is filled in. One
 * mixer, one powerup database and one missions panel are shared between the parts. The runner and
 * the track are built inactive, and the host gets its manager component after the states and
 * screens are in place.
 */
#include "scenes/minigames/RunnerScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "minigames/action/runner/AssignOutputChannel.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameOverState.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/PowerupTemplates.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/WorldCurver.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"
#include "scenes/minigames/runner/RunnerSceneParts.h"
#include "scenes/minigames/runner/RunnerUiKit.h"

using engine::AudioClip;
using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kMusicGroup = "Music";
constexpr const char* kSfxGroup = "SFX";

// The recorded sounds are not in the repository: each is a silent clip of its name.
std::shared_ptr<AudioClip> Sound(const char* name, float seconds) { return AudioClip::Silent(name, seconds); }

// Adds a source that stays quiet until told to play, with a companion component that holds its
// mixer group. The routing is kept as a group name, not as a mixer object.
engine::AudioSource& Source(GameObject* o, const char* group, bool loop = false) {
    auto& s = o->AddComponent<engine::AudioSource>();
    s.SetPlayOnAwake(false);
    s.SetLoop(loop);
    o->AddComponent<AssignOutputChannel>().mixerGroup = group;
    return s;
}

MusicPlayer& BuildMusic(const std::shared_ptr<engine::AudioMixer>& mixer) {
    GameObject* o = GameObject::Create("MusicPlayer");
    auto& music = o->AddComponent<MusicPlayer>();
    music.mixer = mixer;
    // Stem 0 takes each screen's theme; the drums join a third of the way to top speed,
    // the lead at seven tenths.
    const float starts[] = {0.f, 0.3f, 0.7f};
    // The null entry leaves stem 0 without a clip at build time, and the loop tests for it so that
    // Sound is never given a null name. Both arrays are read with the same index, so another stem
    // needs an entry in each and a higher loop bound.
    const char* clips[] = {nullptr, "RunnerDrums", "RunnerLead"};
    for (int i = 0; i < 3; ++i) {
        GameObject* stem = GameObject::Create("Stem" + std::to_string(i), o);
        MusicPlayer::Stem s;
        s.source = &Source(stem, kMusicGroup, true);
        s.clip = clips[i] ? Sound(clips[i], 32.f) : nullptr;
        s.startingSpeedRatio = starts[i];
        // Pushed in index order, so the starting ratios rise through the list and the stem with
        // ratio 0 stays first.
        music.stems.push_back(s);
    }
    return music;
}

CharacterInputController& BuildRunner() {
    GameObject* root = GameObject::Create("RunnerRoot");
    // Switched off before any component is added, so the runner is not active in the scene while
    // its fields are half filled. Nothing in this function turns it on again.
    root->SetActive(false);
    auto& runner = root->AddComponent<CharacterInputController>();
    Source(root, kSfxGroup);
    // Scene values: the collider reaches a lane a tenth of a second after a swipe.
    runner.laneChangeSpeed = 10;
    runner.jumpLength = 2;
    runner.jumpHeight = 1.2f;
    runner.slideLength = 2;
    runner.slideSound = Sound("Slide", 0.3f);
    runner.powerUpUseSound = Sound("PowerUpUse", 0.4f);

    GameObject* colliderObject = GameObject::Create("CharacterCollider", root);
    // The runner's body: half a unit wide and deep, one unit high, standing on the track.
    auto& box = colliderObject->AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({0.5f, 1.f, 0.5f});
    // With a height of 1, a centre at 0.5 puts the box from 0 to 1 above the object's origin; a
    // centre of 0 would sink half of it below the track.
    box.SetCenter({0, 0.5f, 0});
    Source(colliderObject, kSfxGroup);
    auto& collider = colliderObject->AddComponent<CharacterCollider>();
    // The two components point at each other: the collider gets its controller here, and the
    // controller gets the collider once the effect below is attached.
    collider.controller = &runner;
    collider.coinSound = Sound("Coin", 0.2f);
    collider.premiumSound = Sound("Premium", 0.4f);
    collider.diamondSnd = Sound("Diamond", 0.4f);
    GameObject* ko = GameObject::Create("KOParticle", colliderObject);
    // The effect plays through once instead of looping, and its object starts hidden.
    ko->AddComponent<engine::ParticleSystem>().main.loop = false;
    ko->SetActive(false);
    collider.koParticle = ko;
    runner.characterCollider = &collider;

    runner.blobShadow = &RunnerUiKit::MeshObject("BlobShadow", root)->gameObject();
    GameObject* powerup = GameObject::Create("PowerupSource", root);
    // Looped and on a child of its own, because the root's source is set not to loop and one
    // source cannot have both settings at once.
    runner.powerupSource = &Source(powerup, kSfxGroup, true);
    return runner;
}
} // namespace

void BuildRunnerScene() {
    RunnerLayers::Register();
    const auto mixer = engine::AudioMixer::Default();

    engine::Camera* camera = SceneKit::MainCamera();
    camera->gameObject().AddComponent<engine::AudioListener>();
    // Behind and above the runner's starting place, looking down the track.
    camera->transform().SetPosition({0, 2.5f, -1.5f});
    camera->transform().SetEulerAngles({15, 0, 0});

    BuildMusic(mixer);
    MiniGameKit::AddHappiness();
    // The same database goes to the track and, at the end, to the manager, so both work from one
    // set of powerups.
    const auto powerups = PowerupTemplates::Database();

    GameObject* trackObject = GameObject::Create("TrackManager");
    // Off before TrackManager is added, as with the runner's root: its fields, the runner
    // included, are filled in while it is inactive.
    trackObject->SetActive(false);
    auto& track = trackObject->AddComponent<TrackManager>();
    track.consumableDatabase = powerups;
    track.skyMeshFilter = RunnerUiKit::MeshObject("Sky");
    track.parallaxRoot = GameObject::Create("ParallaxRoot");
    GameObject::Create("WorldCurver")->AddComponent<WorldCurver>();

    CharacterInputController& runner = BuildRunner();
    track.characterController = &runner;

    GameObject* host = GameObject::Create("GameManager");
    // The states are children of the host, and each takes its object name from its own kName, so a
    // state is renamed in its class and not here.
    auto& loadout = GameObject::Create(LoadoutState::kName, host)->AddComponent<LoadoutState>();
    auto& game = GameObject::Create(GameState1::kName, host)->AddComponent<GameState1>();
    auto& over = GameObject::Create(GameOverState::kName, host)->AddComponent<GameOverState>();
    loadout.menuTheme = Sound("RunnerMenu", 32.f);
    game.gameTheme = Sound("RunnerGame", 32.f);
    game.trackManager = &track;
    over.gameOverTheme = Sound("RunnerGameOver", 16.f);
    over.trackManager = &track;

    // Built ahead of the loadout and game-over screens because both are handed this same panel.
    MissionUI& missions = RunnerSceneParts::BuildMissions();
    RunnerSceneParts::BuildLoadout(loadout, missions, mixer);
    RunnerSceneParts::BuildRun(game, &runner.gameObject());
    RunnerSceneParts::BuildGameOver(over, missions);

    GameObject* quitCanvas = SceneKit::Canvas("QuitCanvas", 100);
    GameObject* quit = SceneKit::Element("QuitPanel", quitCanvas, {0, 0}, {1080, 1920});
    SceneKit::Label("QuitText", quit, {0, 200}, "Back to the house?");
    engine::Button* yes = SceneKit::Button("QuitYesButton", quit, {-200, -100});
    SceneKit::Label("Text", &yes->gameObject(), {0, 0}, "Yes");
    engine::Button* no = SceneKit::Button("QuitNoButton", quit, {200, -100});
    SceneKit::Label("Text", &no->gameObject(), {0, 0}, "No");

    // Last, so that every screen is awake when the host enters its first state.
    auto& manager = host->AddComponent<GameManager1>();
    manager.states = {&loadout, &game, &over};
    manager.m_ConsumableDatabase = powerups;
    manager.QuitPanel = quit;
    // The handlers refer to the manager component itself, not to a copy, so these buttons must not
    // be clicked after the host is gone.
    yes->onClick.AddListener([&manager] { manager.LoadMain(); });
    no->onClick.AddListener([&manager] { manager.NoLoad(); });
}
