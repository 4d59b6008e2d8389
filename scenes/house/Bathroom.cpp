#include "scenes/house/Bathroom.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/ScreenRain.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "pet/BathNames.h"
#include "pet/DragObject.h"
#include "pet/Novcici.h"
#include "pet/ShowerController.h"
#include "pet/Soap.h"
#include "pet/UnistyTrigger.h"
#include "pet/UnistyTrigger1.h"
#include "pet/UnistyTrigger2.h"
#include "pet/destroyz.h"
#include "scenes/house/Pet.h"
#include "scenes/house/WC.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kFoamMachine = "Pjena";
constexpr const char* kCurtainMachine = "Zavesa";
constexpr const char* kCoinsMachine = "Novcici";
constexpr float kClipSeconds = 0.3f;  // the recorded sounds are not in the repository: silent stand-ins
constexpr float kBallRadius = 0.8f;
// Where the foam sits on the pet, from its feet (the pet is about two units tall).
const Vector3 kFoamOnPet[] = {{-0.3f, 0.8f, 0}, {0.3f, 0.8f, 0}, {-0.2f, 1.3f, 0}, {0.2f, 1.3f, 0}, {0, 1.7f, 0}, {0, 0.3f, 0}};

engine::AudioSource& Sound(GameObject* o, const char* clip) {
    auto& s = o->AddComponent<engine::AudioSource>();
    s.SetPlayOnAwake(false);
    s.SetClip(engine::AudioClip::Silent(clip, kClipSeconds));
    return s;
}

GameObject* At(const char* name, GameObject* parent, Vector3 local) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
}

// A foam ball over the pet: hidden, its collider off until the soap is pressed. Its animator
// stands in for the clips that grow and shrink it: growing and going back to normal give the
// ball its full size again.
GameObject* MakeFoamBall(int n, GameObject* room, Vector3 world) {
    GameObject* ball = GameObject::Create("Foam" + std::to_string(n), room);
    ball->SetTag(BathNames::kTagFoam);
    ball->transform().SetPosition(world);
    auto& sphere = ball->AddComponent<engine::SphereCollider>();
    sphere.SetRadius(kBallRadius);
    sphere.SetIsTrigger(true);
    sphere.SetEnabled(false);
    ball->AddComponent<engine::MeshRenderer>().SetEnabled(false);
    auto& anim = ball->AddComponent<engine::Animator>(engine::AnimatorController::Load(kFoamMachine));
    engine::Transform* t = &ball->transform();
    anim.OnStateEnter([t](const std::string& state) {
        if (state == BathNames::kGrow || state == BathNames::kNormal) t->SetLocalScale(Vector3::one());
    });
    return ball;
}

// The point that the camera sees over `onPet`, as far ahead of the camera (which looks along
// z) as the held soap.
Vector3 AtHoldDepth(Vector3 camera, Vector3 onPet) {
    const Vector3 ray = onPet - camera;
    return camera + ray * (Soap::kHoldDistance / ray.z);
}

} // namespace

BathroomObjects BuildBathroom(const WCObjects& wc, const PetObjects& pet, Vector3 camera, Vector3 petSpot) {
    BathroomObjects o{};
    GameObject* room = wc.room;
    o.rain = GameObject::Create(BathNames::kRain);
    o.rain->AddComponent<engine::ScreenRain>();

    // The foam, along the camera's rays through the pet, where the held soap is.
    for (int i = 0; i < 6; ++i) {
        const Vector3 onPet = petSpot + kFoamOnPet[i];
        const Vector3 at = AtHoldDepth(camera, onPet);
        GameObject* ball = MakeFoamBall(i + 1, room, at);
        if (i < 4) {
            ball->AddComponent<UnistyTrigger>();
        } else {
            GameObject* picture = At(i == 4 ? "Sapunica5" : "Sapunica6", room, room->transform().InverseTransformPoint(at));
            picture->SetActive(false);
            FoamMirror& mirror = i == 4 ? static_cast<FoamMirror&>(ball->AddComponent<UnistyTrigger1>())
                                        : static_cast<FoamMirror&>(ball->AddComponent<UnistyTrigger2>());
            mirror.Sapunica = picture;
        }
        o.foam.push_back(ball);
        o.foamColliders.push_back(ball->GetComponent<engine::SphereCollider>());
    }
    // The soap's sound zone covers the foam; it shows while the soap is held.
    const Vector3 foamMiddle = AtHoldDepth(camera, petSpot + Vector3{0, 1, 0});
    GameObject* zone = At("ZvukKolajder", room, room->transform().InverseTransformPoint(foamMiddle));
    zone->SetTag(BathNames::kTagSoapSound);
    auto& zoneBox = zone->AddComponent<engine::BoxCollider>();
    zoneBox.SetSize({6, 8, 2});
    zoneBox.SetIsTrigger(true);
    zone->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    zone->SetActive(false);
    GameObject* bubbles = At("Balonciki", room, {1.8f, -2.2f, -2.f});

    // The soap, on the edge of the tub in front of the pet.
    GameObject* bar = At("Soap", room, {-1.6f, -2.f, -3.f});
    auto& barBox = bar->AddComponent<engine::BoxCollider>();
    barBox.SetSize({0.6f, 0.3f, 0.4f});
    barBox.SetIsTrigger(true);
    bar->AddComponent<engine::SpriteRenderer>().sortingOrder = Soap::kReleasedOrder;
    Sound(bar, "SoapSound").SetLoop(true);
    GameObject* soapTrigger = GameObject::Create("SoapCollider", bar);
    soapTrigger->SetTag(BathNames::kTagSoap);
    soapTrigger->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto& soapSphere = soapTrigger->AddComponent<engine::SphereCollider>();
    soapSphere.SetRadius(0.4f);
    soapSphere.SetIsTrigger(true);
    o.soap = &bar->AddComponent<Soap>();
    o.soap->soapCollider = soapTrigger;
    o.soap->playCollider = pet.playCollider;
    o.soap->eatCollider = pet.eatCollider;
    o.soap->HeadCollider = pet.headCollider;
    o.soap->ZvukKolajder = zone;
    o.soap->Balonciki = bubbles;

    // The shower head hangs from its holder high over the tub, out of sight until the pet is
    // soaped.
    GameObject* holder = At("ShowerHolder", room, {0, 15.34f, 28.f});
    GameObject* head = wc.Shower;
    head->transform().SetParent(&holder->transform(), false);
    head->transform().SetLocalPosition(ShowerController::kRestPosition);
    head->AddComponent<engine::BoxCollider>().SetSize({2.f, 2.f, 1.f});
    Sound(head, "ShowerSound").SetLoop(true);
    auto& water = head->AddComponent<engine::ParticleSystem>();
    water.emission.enabled = false;
    GameObject* drop = At("Kap", room, {});
    drop->SetTag(BathNames::kTagDrop);
    auto& dropSphere = drop->AddComponent<engine::SphereCollider>();
    dropSphere.SetRadius(0.2f);
    dropSphere.SetIsTrigger(true);
    drop->AddComponent<destroyz>();
    drop->SetActive(false);
    o.shower = &head->AddComponent<ShowerController>();
    o.shower->emit = &water;
    o.shower->soap = o.soap;
    o.shower->Unistivac = drop;
    engine::Animator* popUps[3] = {};
    for (int i = 0; i < 3; ++i) {
        GameObject* coins = At(("Novcici" + std::to_string(i + 1)).c_str(), room, {-1.f + i, 3.f, -2.f});
        popUps[i] = &coins->AddComponent<engine::Animator>(engine::AnimatorController::Load(kCoinsMachine));
        coins->AddComponent<Novcici>()._anim = popUps[i];
    }
    o.shower->Novcici = popUps[0];
    o.shower->Novcici1 = popUps[1];
    o.shower->Novcici2 = popUps[2];
    head->SetActive(false);

    // The curtain, pulled sideways along the tub.
    GameObject* curtain = At("Zavesa", room, {-3.f, 1.f, -1.f});
    curtain->AddComponent<engine::BoxCollider>().SetSize({1.f, 4.f, 0.2f});
    curtain->AddComponent<engine::Animator>(engine::AnimatorController::Load(kCurtainMachine));
    auto& pull = curtain->AddComponent<DragObject>();
    pull._audioSrc = &Sound(curtain, "Anim_1");
    pull.Anim_1 = engine::AudioClip::Silent("Anim_1", kClipSeconds);
    pull.Anim_2 = engine::AudioClip::Silent("Anim_2", kClipSeconds);
    o.curtain = curtain;
    return o;
}
