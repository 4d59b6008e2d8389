/*
 * Drives the bird from input to death. Update reads keys and taps; Flap pushes the body at once
 * and leaves didFlap for FixedUpdate, which starts the animation on the next physics step. Trigger
 * contacts play the pickup sound or call Die, after which Update handles only the facing, the keys
 * and the countdown. The heading and the waiting pickup are statics that outlive a scene load, so
 * Start and both back-key exits call ResetRun.
 */
#include "minigames/action/bird/BirdMove.h"

#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bird/DajPare.h"
#include "minigames/action/bird/rightScript.h"

using engine::Input;
using engine::KeyCode;

namespace {
constexpr const char* kDefaultBird = "1";
constexpr const char* kLogBird = "birdmove '";
constexpr const char* kLogNoAnimator = "Didn't find animator!";
constexpr float kLowPitch = 0.8f, kHighPitch = 1.2f;
constexpr float kPickupLowPitch = 0.87f, kPickupHighPitch = 1.12f;

// True only in the frame of the press, so holding the key or button gives one flap.
bool Tapped() { return Input::GetKeyDown(KeyCode::Space) || Input::GetMouseButtonDown(0); }
} // namespace

const std::shared_ptr<const engine::AnimatorController>& BirdMove::Chosen(const std::string& bird) const {
    const std::shared_ptr<const engine::AnimatorController>* birds[] = {&anim_1, &anim_2, &anim_3, &anim_4, &anim_5, &anim_6};
    // Stored numbers count from 0 but the fields from 1: "2" gives anim_3, while "6" or an empty
    // string falls through to anim_1.
    for (int i = 0; i < 6; ++i)
        if (bird == std::to_string(i)) return *birds[i];
    return anim_1;
}

void BirdMove::Start() {
    const std::string bird = engine::PlayerPrefs::GetString(PrefKeys::kIzabranaPtica, kDefaultBird);
    engine::Log::Info(kLogBird + bird + "'");
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    if (animator)
        animator->SetRuntimeAnimatorController(Chosen(bird));
    else
        engine::Log::Error(kLogNoAnimator);
    deathCooldown = 1.f;
    // Every run starts heading right with no pickup waiting, however the last one ended.
    ResetRun();
    StartTime = engine::Time::realtimeSinceStartup();
    ka_mainMenu = true;
}

void BirdMove::ResetRun() {
    rightScript::brBombonica = 0;
    pravacPticeDesno = true;
}

void BirdMove::Update() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    engine::Vector3 scale = transform().localScale();
    // Mirrors the picture when moving left; standing still or having no body counts as facing
    // right.
    scale.x = body && body->velocity().x < 0 ? -1.f : 1.f;
    transform().SetLocalScale(scale);
    // Read every frame: a frame may have no physics step.
    Keys();
    // Keys has already run, so a dead bird can still restart or leave; flaps and the menu exit
    // below need a living one.
    if (dead) {
        deathCooldown -= engine::Time::deltaTime();
        return;
    }
    // Taps count only at a gravity scale of exactly 1; at any other scale the bird cannot flap.
    if (body && body->gravityScale() == 1.f && Tapped()) Flap(*body);
    // Keys tests ka_mainMenu the other way round, so one press of the back key restarts or opens
    // the menu, not both.
    if (Input::GetKeyDown(KeyCode::Escape) && ka_mainMenu &&
        engine::Time::realtimeSinceStartup() - StartTime > kMenuAfter) {
        ResetRun();
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
    }
}

void BirdMove::Keys() {
    if (Input::GetKeyDown(KeyCode::R)) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
    if (Input::GetKeyDown(KeyCode::M)) engine::SceneManager::LoadScene(SceneIndex::kBoot);
    if (Input::GetKeyDown(KeyCode::Escape) && !ka_mainMenu) {
        // The interstitial belongs to a finished run; going back in the middle of a run restarts
        // without one.
        if (GameOverObject && GameOverObject->activeInHierarchy()) {
            adsKovo::ShowInterstitial(DajPare::kInterstitial);
            GameOverObject->SetActive(false);
        }
        StartTime = engine::Time::realtimeSinceStartup();
        ResetRun();
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdPlay));
    }
}

void BirdMove::Flap(engine::Rigidbody2D& body) {
    ka_mainMenu = false;
    didFlap = true;
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    // Dropping the old velocity makes each flap equally strong, however fast the bird was falling.
    body.SetVelocity({0, 0});
    const float d = pravacPticeDesno ? 1.f : -1.f;
    // Heading left with fixSpeed 0, the sideways push is -1 x (100 + 0) = -100; the upward part
    // does not depend on the heading.
    body.AddForce({d * (kPush + fixSpeed), jumpHeight});
}

void BirdMove::FixedUpdate() {
    // Several flaps between two physics steps share one flag and so give one animation trigger.
    if (dead || !didFlap) return;
    if (animator) animator->SetTrigger(kFlap);
    didFlap = false;
}

void BirdMove::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(kSpikeTag)) {
        // The bird stays in the scene for a while after dying and may touch more spikes; this
        // check lets Die run once.
        if (!dead) Die();
    } else if (other.CompareTag(kCandyTag) && pokupi) {
        pokupi->SetPitch(engine::Random::Range(kPickupLowPitch, kPickupHighPitch));
        pokupi->Play();
    }
}

void BirdMove::Die() {
    if (animator) animator->SetTrigger(kDeath);
    dead = true;
    gameOverBrojac = 0;
    // Sent by object and method name, so DajPare decides which panel follows.
    engine::GameObject::SendMessageTo(DajPare::kObject, DajPare::kDajPare1);
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->SetPitch(engine::Random::Range(kLowPitch, kHighPitch));
        sound->Play();
    }
    int_called = true;
    // The delay leaves time for the death animation and sound started above.
    engine::GameObject::Destroy(&gameObject(), kGoneAfter);
}

void BirdMove::Reset() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex); }

const engine::MethodTable& BirdMove::Methods() const {
    // Starts from the base class's table, so the names registered there stay callable.
    static const engine::MethodTable table = engine::MethodTable::Of<BirdMove>(Behaviour::Methods()).Add("Reset", &BirdMove::Reset);
    return table;
}
