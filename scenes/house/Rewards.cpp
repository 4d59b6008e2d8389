/*
 * Sets up the living room's rewards and connects their buttons. The entry, the daily button and
 * the day marks sit on a canvas inside the room, while the reward panel and the gift popups go on
 * the HUD canvas. Clicks travel by method name to the object that owns the logic: the daily holder
 * or the gift box itself.
 */
#include "scenes/house/Rewards.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "field/DailyManager.h"
#include "field/Gift.h"
#include "field/Gift12.h"
#include "field/OdeUNjivu.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// The gift boxes stand on the living room's floor, in front of the camera.
constexpr float kBoxSize = 1.f;

// The popup "<box>-popup" with its buttons "<box>-ne" and "<box>-video".
GameObject* Popup(const std::string& name, GameObject* canvas, GameObject* box) {
    GameObject* popup = SceneKit::Element(name + "-popup", canvas, {0, 0}, {900, 700});
    popup->AddComponent<engine::Image>();
    // The methods are given as text, so the compiler does not check them: a box type used with
    // GiftBoxAt has to offer both NoPress and ShowVideo1.
    SceneKit::Button(name + "-ne", popup, {-200, -200})->onClick.AddListener(box, "NoPress");
    SceneKit::Button(name + "-video", popup, {200, -200})->onClick.AddListener(box, "ShowVideo1");
    popup->SetActive(false);
    return popup;
}

// Box must also have the fields Kocka, for the collider, and Gift1, for the popup. The popup hangs
// on the canvas and not under the box, so hiding the box does not hide an open popup.
template <class Box>
GameObject* GiftBoxAt(const char* name, GameObject* room, engine::Vector3 place, GameObject* canvas) {
    GameObject* box = GameObject::Create(name, room);
    box->transform().SetLocalPosition(place);
    auto& collider = box->AddComponent<engine::BoxCollider>();
    collider.SetSize({kBoxSize, kBoxSize, kBoxSize});
    auto& gift = box->AddComponent<Box>();
    gift.Kocka = &collider;
    gift.Gift1 = Popup(name, canvas, box);
    return box;
}
} // namespace

RewardsObjects BuildRewards(GameObject* livingRoom, GameObject* hudCanvas) {
    RewardsObjects r{};
    GameObject* canvas = SceneKit::Canvas("DnevnaCanvas", 1, livingRoom);
    r.fieldEntry = SceneKit::Element("OdeUNjivu", canvas, {-400, -600}, {180, 180});
    r.fieldEntry->AddComponent<engine::Image>();
    r.fieldEntry->AddComponent<OdeUNjivu>();

    // The holder has no parent, so the manager is not switched off along with the living room.
    GameObject* dailyHolder = GameObject::Create("DailyReward");
    r.daily = &dailyHolder->AddComponent<DailyManager>();
    engine::Button* button = SceneKit::Button("DailyButton", canvas, {400, -600}, {180, 180});
    button->onClick.AddListener(dailyHolder, "OpenDay");
    // The table holds the addresses of the manager's separate fields, so the loop fills them in
    // order: d = 0 sets Day1 at x = 200, d = 4 sets Day5 at x = 440.
    engine::Image** marks[] = {&r.daily->Day1, &r.daily->Day2, &r.daily->Day3, &r.daily->Day4, &r.daily->Day5};
    for (int d = 0; d < 5; ++d)
        *marks[d] = SceneKit::Picture("Day" + std::to_string(d + 1), canvas, {200.f + 60.f * static_cast<float>(d), -760}, {50, 50});
    r.daily->OpenReward = SceneKit::Element("OpenReward", hudCanvas, {0, 0}, {900, 900});
    r.daily->OpenReward->AddComponent<engine::Image>();
    SceneKit::Button("Zatvori", r.daily->OpenReward, {350, 350}, {120, 120})->onClick.AddListener(dailyHolder, "Close");
    r.daily->OpenReward->SetActive(false);

    // The gift box shows only while a rewarded video is ready (the pet greets it as it comes).
    r.gift = GiftBoxAt<Gift>("living-gift", livingRoom, {2.5f, -0.5f, 0}, hudCanvas);
    r.gift->SetActive(false);
    // The chest mirrors the gift on the other side of the room and, unlike it, is left active.
    r.chest = GiftBoxAt<Gift12>("LivingChest", livingRoom, {-2.5f, -0.5f, 0}, hudCanvas);
    return r;
}
