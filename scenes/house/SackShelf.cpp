/*
 * Builds the sack shelf in the supermarket from the price list of BuyDzak. FillSackRows turns each
 * price into a sack with picture, collider, sound and buy handler, and sorts it under the fruit or
 * the vegetable parent. Both groups start at the same spot, so the vegetables begin hidden and the
 * two should not be shown together.
 */
#include "scenes/house/SackShelf.h"

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "field/BuyDzak.h"
#include "field/InventoryManagerDzak.h"
#include "field/OdeUNjivu.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr int kSlots = 4;
// The supermarket's camera shows a small set: the sacks stand 0.11 apart on two rows.
constexpr float kSack = 0.1f, kStep = 0.11f, kRowX0 = -0.38f, kRowY = 0.25f, kSlotY = -0.45f;
constexpr std::string_view kFruits = "food-fruits";

void Collider(GameObject* o) { o->AddComponent<engine::BoxCollider>().SetSize({kSack, kSack, kSack}); }
} // namespace

// Nothing is cleared first, so a second call on the same parents would add a second set of sacks.
void FillSackRows(GameObject* fruits, GameObject* vegetables) {
    int fruit = 0, vegetable = 0;
    for (const BuyDzak::Price& price : BuyDzak::Prices()) {
        const std::string id = price.name;
        // The name's prefix alone decides the group; a name without it lands among the vegetables.
        const bool isFruit = id.starts_with(kFruits);
        // A reference, so the increment below advances the counter of the chosen group and each
        // group fills its places without gaps.
        int& n = isFruit ? fruit : vegetable;
        // Eight sacks to a row: n = 9 gives column 1, row 1, so x = -0.38 + 0.11 = -0.27 and y =
        // 0.25 - 0.11 = 0.14.
        GameObject* sack = SceneKit::SpriteObject(id, isFruit ? fruits : vegetables,
                                    {kRowX0 + kStep * static_cast<float>(n % 8), kRowY - kStep * static_cast<float>(n / 8), 0});
        ++n;
        sack->GetComponent<engine::SpriteRenderer>()->sprite = engine::SpriteLibrary::Load(InventoryManagerDzak::PicturePath(id));
        Collider(sack);
        auto& sound = sack->AddComponent<engine::AudioSource>();
        sound.SetPlayOnAwake(false);
        // The recorded sound is not part of the repository: a short silent clip.
        sound.SetClip(engine::AudioClip::Silent("BuyDzak", 0.2f));
        // The price name serves as object name, picture key and purchase key, so the three stay in
        // step.
        sack->AddComponent<BuyDzak>().DzakIme = id;
    }
}

SackShelfObjects BuildSackShelf(GameObject* supermarket) {
    SackShelfObjects s{};
    s.shelf = GameObject::Create("Njiva", supermarket);
    s.fruits = GameObject::Create("Fruits", s.shelf);
    s.vegetables = GameObject::Create("Vegetables", s.shelf);
    FillSackRows(s.fruits, s.vegetables);
    s.vegetables->SetActive(false);
    for (int i = 0; i < kSlots; ++i)
        s.slots.push_back(SceneKit::SpriteObject("DzakSlot" + std::to_string(i + 1), s.shelf, {kRowX0 + kStep * static_cast<float>(i), kSlotY, 0}));
    // The icon hangs on the supermarket, not on the shelf, so it stays when the shelf is hidden.
    GameObject* icon = SceneKit::SpriteObject("GoToNjiva", supermarket, {0.38f, kSlotY, 0});
    Collider(icon);
    icon->AddComponent<OdeUNjivu>();
    s.goToField = &icon->AddComponent<engine::Animator>();
    s.goToField->SetController("FieldIcon");
    return s;
}
