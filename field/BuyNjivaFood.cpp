/*
 * Moves harvested produce from the field's slots into the food inventory. The timer's list
 * okosenaNjiva is the shared state: enabling the picker whitens the images that match it, and a
 * tap on a white image goes through HranaFunc to Take, which empties one slot. The picture name is
 * the produce id throughout, so images, slots and inventory meet on that string alone.
 */
#include "field/BuyNjivaFood.h"

#include <algorithm>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "field/FieldRooms.h"
#include "field/TimerDzak.h"
#include "kitchen/InventoryManager.h"

using engine::Image;

namespace {
constexpr const char* kSpustiOpet = "SpustiOpet";
constexpr float kAgain = 0.2f;

bool Holds(const TimerDzak& timer, const std::string& id) {
    return std::find(timer.okosenaNjiva.begin(), timer.okosenaNjiva.end(), id) != timer.okosenaNjiva.end();
}
} // namespace

std::string BuyNjivaFood::PictureName(const Image& image) { return image.sprite ? image.sprite->name() : image.spriteName; }

bool BuyNjivaFood::White(const Image& image) { return image.color == engine::Color::white(); }

// An emptied slot holds "", and an image without a picture can have an empty name too; the id
// check keeps the two from matching.
void BuyNjivaFood::Offer(TimerDzak& timer, const std::string& id) {
    for (Image* image : timer.KompletnaHrana)
        if (image && !id.empty() && PictureName(*image) == id) image->color = engine::Color::white();
}

void BuyNjivaFood::OnEnable() {
    if (TimerDzak* timer = Managers::DzakTimer)
        for (const std::string& id : timer->okosenaNjiva) Offer(*timer, id);
}

void BuyNjivaFood::HranaFunc() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    Image* image = selected ? selected->GetComponent<Image>() : nullptr;
    if (!image) return;
    FoodKupljen = selected;
    KojaHrana = PictureName(*image);
    // In another animator state the tap ends here, with only the two selection fields changed, so
    // a take cannot start outside the resting state.
    if (!AnimacijaHrana || !AnimacijaHrana->IsInState(kStojiTanjir)) return;
    if (!White(*image)) {
        FieldRooms::EnterSupermarket();
        FieldRooms::SackShelf();
        return;
    }
    Take(*image);
}

void BuyNjivaFood::Take(Image& image) {
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    InventoryManager* food = IfStarted(Managers::Inventory);
    if (!timer || !food) return;
    // Only the first matching slot is emptied. With slots "a", "b", "a", taking "a" empties index
    // 0, and the image stays white because index 2 still holds "a".
    const auto slot = std::find(timer->okosenaNjiva.begin(), timer->okosenaNjiva.end(), KojaHrana);
    if (slot != timer->okosenaNjiva.end()) {
        if (Hrana2) {
            Hrana2->sprite = image.sprite;
            Hrana2->spriteName = image.spriteName;
        }
        if (auto* pressed = FoodKupljen->GetComponent<engine::Animator>()) pressed->Play(kFood);
        AnimacijaHrana->Play(kHranaDoleAnim);
        StartCoroutine(kSpustiOpet);
        const int index = static_cast<int>(slot - timer->okosenaNjiva.begin());
        *slot = "";
        engine::PlayerPrefs::WriteTogether([&] {
            food->AddItem(KojaHrana);
            food->Save();
            engine::PlayerPrefs::SetString(PrefKeys::WithIndex(PrefKeys::kOkosenaPrefix, index), "");
        });
    }
    // This runs even when no slot matched, so a white image without produce behind it turns grey
    // and its next tap leads to the supermarket.
    if (!Holds(*timer, KojaHrana)) image.color = kTaken;
}

engine::Routine BuyNjivaFood::SpustiOpet() {
    co_await engine::Seconds(kAgain);
    if (AnimacijaHrana) AnimacijaHrana->Play(kHranaDoleAnim);
}

const engine::MethodTable& BuyNjivaFood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BuyNjivaFood>()
                                                 .Add("HranaFunc", &BuyNjivaFood::HranaFunc)
                                                 .AddRoutine(kSpustiOpet, &BuyNjivaFood::SpustiOpet);
    return table;
}
