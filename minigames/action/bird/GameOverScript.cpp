/*
 * Sends both ways out, the click and the back key, through Leave, which loads the scene, resets
 * the run and takes the bird's gravity away.
 */
#include "minigames/action/bird/GameOverScript.h"

#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/DajPare.h"

void GameOverScript::Click() {
    adsKovo::ShowInterstitial(DajPare::kInterstitial);
    Leave(Level);
}

void GameOverScript::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Leave(SceneIndex::NameOf(SceneIndex::kBirdPlay));
}

void GameOverScript::Leave(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    BirdMove::ResetRun();
    // The bird may already be destroyed. At gravity scale 0 it no longer accepts taps, as BirdMove
    // flaps only at 1.
    if (engine::GameObject* bird = engine::GameObject::FindWithTag(BirdMove::kTag))
        if (auto* body = bird->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0.f);
}
