/*
 * Handles a click on a buy button: the parent tile's name gives the bird, its price is compared
 * with the stored candy balance, and the click ends in a refusal or a purchase. A purchase writes
 * the reduced balance and the unlock entry first, then clears the list and sets `osvezi` to have
 * it built again.
 */
#include "minigames/action/bird/SelectGFX.h"

#include <string>

#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/action/bird/InitBuyNewBird.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLogClick = "trn";
} // namespace

void SelectGFX::OnMouseUpAsButton() {
    const engine::GameObject* tile = gameObject().parent();
    const std::string bird = tile ? tile->name() : std::string();
    const int balance = PlayerPrefs::GetInt(PrefKeys::kScoreCandy, 0);
    const int price = InitBuyNewBird::Price(bird);
    // An exact balance is enough: 100 candies buy a bird priced 100 and leave 0.
    if (balance < price) {
        if (auto* renderer = GetComponent<engine::Renderer>()) {
            if (!renderer->material()) renderer->SetMaterial(std::make_shared<engine::Material>());
            renderer->material()->color = engine::Color::red();
        }
        if (auto* sound = GetComponent<engine::AudioSource>(); sound && NoCandies) sound->PlayOneShot(NoCandies);
    } else {
        if (engine::GameObject* player = engine::GameObject::FindWithTag(kPlayer))
            if (auto* sound = player->GetComponent<engine::AudioSource>()) sound->Play();
        PlayerPrefs::SetInt(PrefKeys::kScoreCandy, balance - price);
        const std::string key = PrefKeys::kBirdUnlockedPrefix + bird;
        PlayerPrefs::SetInt(key, 1);
        engine::Log::Info(key + "=" + std::to_string(PlayerPrefs::GetInt(key, 0)));
        InitBuyNewBird::Clear();
        InitBuyNewBird::osvezi = true;
    }
    // `bird` is a copy of the name, so it stays valid after Clear().
    engine::Log::Info(kLogClick + bird);
}
