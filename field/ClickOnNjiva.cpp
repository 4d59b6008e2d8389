/*
 * Runs one plot's cycle of planting, waiting and harvesting. Taps only show hints, while trigger
 * contacts change state: a sack goes to Plant and the sickle to Harvest. The plot's state lives in
 * two places, the picture on its first child and the shared timer's arrays, and Plot() turns the
 * object's name into the index that links them. Both actions finish their refusal checks before
 * the first change, then store their keys in one group.
 */
#include "field/ClickOnNjiva.h"

#include <algorithm>
#include <charconv>

#include "base/ObjectNames.h"
#include "base/PrefKeys.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/BuyNjivaFood.h"
#include "field/DragHrana.h"
#include "field/FieldRooms.h"
#include "field/InventoryManagerDzak.h"
#include "field/SpritePicture.h"
#include "field/TimerDzak.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr const char* kOvdeeee = "OVDEEEE";
constexpr const char* kJedan = "jedan";
constexpr const char* kSrp = "Srp";
constexpr const char* kDva = "Dva";
constexpr const char* kSnimis = "Snimis";
constexpr const char* kLogNoYoungPicture = "crop picture missing, nothing planted: ";
constexpr const char* kLogListFull = "harvest list full, the plot stays ripe: ";

AudioManager* Audio() { return Managers::AudioUi; }
} // namespace

// The whole name has to be a number of 1 or more: "12" gives index 11, while "0", "3a" and an
// empty name give -1.
int ClickOnNjiva::Plot() const {
    const std::string& name = gameObject().name();
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (ec != std::errc() || end != name.data() + name.size() || number < 1) return -1;
    return number - 1;
}

GameObject* ClickOnNjiva::Crop() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front().get();
}

// Either sign of a crop is enough to refuse a new sack, so a planted plot whose picture is not set
// still counts as taken. Without a timer the picture alone decides.
bool ClickOnNjiva::Empty() const {
    const TimerDzak* timer = Managers::DzakTimer;
    return !SpritePicture::Has(Crop()) && !(timer && timer->Planted(Plot()));
}

void ClickOnNjiva::OnMouseDown() {
    if (FieldRooms::QuitPanelShown()) return;
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    if (!timer) return;
    if (Empty()) {
        FieldRooms::Show(FieldRooms::SeedCloud(), true);
        FieldRooms::Show(FieldRooms::SickleCloud(), false);
        GameObject::SendMessageTo(kPrviRed, kPozStrelice);
        if (AudioManager* audio = Audio()) audio->Click1Func();
        return;
    }
    engine::Log::Info(kOvdeeee);
    FieldRooms::Show(FieldRooms::SeedCloud(), false);
    const int plot = Plot();
    // The other plots' panels are closed first, so a tap never leaves two plots' panels open
    // together.
    for (std::size_t p = 0; p < timer->PaneliNjiva.size(); ++p)
        if (static_cast<int>(p) != plot) FieldRooms::Show(timer->PaneliNjiva[p], false);
    GameObject* panel = timer->PanelOf(plot);
    if (timer->TimerOf(plot) <= TimerDzak::kRipe) {
        FieldRooms::Show(FieldRooms::SickleCloud(), true);
        FieldRooms::Show(panel, false);
        engine::Log::Info(kJedan);
        engine::Log::Info(kSrp);
    } else {
        FieldRooms::Show(panel, true);
        FieldRooms::Show(FieldRooms::SickleCloud(), false);
        engine::Log::Info(kDva);
    }
}

// One contact does at most one action, because Plant returns at once. A sack needs an empty plot
// and the sickle needs a crop picture with the timer at kRipe, so a sack that has just been
// planted is not harvested by the same contact.
void ClickOnNjiva::OnTriggerEnter(engine::Collider& other) {
    GameObject& dragged = other.gameObject();
    if (dragged.CompareTag(kSackTag) && Empty() && SpritePicture::Has(&dragged)) return Plant(dragged);
    const TimerDzak* timer = Managers::DzakTimer;
    if (dragged.CompareTag(kSickleTag) && SpritePicture::Has(Crop()) && timer && timer->TimerOf(Plot()) == TimerDzak::kRipe)
        Harvest();
}

void ClickOnNjiva::Plant(GameObject& sack) {
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    InventoryManagerDzak* sacks = IfStarted(Managers::InventoryDzak);
    if (!timer || !sacks || Plot() < 0) return;
    if (AudioManager* audio = Audio()) audio->ClickFunc();
    const std::string id = SpritePicture::Name(&sack);
    // The young picture is loaded before anything is changed, so a failed load leaves the plot,
    // the sack's picture and the inventory as they were.
    auto young = engine::SpriteLibrary::Load(kYoungFolder + id);
    if (!young) {
        engine::Log::Warning(kLogNoYoungPicture + std::string(kYoungFolder) + id);
        return;
    }
    SpritePicture::Set(Crop(), std::move(young));
    PlayerPrefs::WriteTogether([&] {
        timer->CheckForNjivas();
        const auto ids = sacks->items().Keys();
        const auto at = std::find(ids.begin(), ids.end(), id);
        // This is the sack's position in the key order, and it has to be set before DestroyHrana
        // is sent, since the receiver reads it. With keys "a", "b", "c", planting "b" gives 1; an
        // id that is not found gives the number of keys, 3.
        KojInventar = static_cast<int>(at - ids.begin());
        GameObject::SendMessageTo(ObjectNames::kGameManagers, kDestroyHrana);
        // The planted sack's slot no longer holds a unit: nothing gives it back.
        SpritePicture::Clear(&sack);
        sacks->HideFoodContainersNJiva();
        sacks->DeleteItems();
        sacks->FillEmptySlots();
        sacks->InstantiateItemNjiva();
        sacks->Save();
    });
    // The sack was used up: the bench slot goes back to its place and shows the next sack.
    if (DragHrana* drag = sack.GetComponent<DragHrana>()) drag->Vrati();
    GameObject::SendMessageTo(kPrviRed, kPozStrelice);
}

// Relies on OnTriggerEnter having found a crop picture and a timer at kRipe; neither is tested
// again here.
void ClickOnNjiva::Harvest() {
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    if (!timer) return;
    const int plot = Plot();
    const auto index = static_cast<std::size_t>(plot);
    // The first empty slot is taken: "a", "", "b" gives 1. The search comes before the first
    // change, so a full list leaves the timer, the keys and the picture untouched.
    std::size_t free = 0;
    while (free < timer->okosenaNjiva.size() && !timer->okosenaNjiva[free].empty()) ++free;
    if (free == timer->okosenaNjiva.size()) {
        engine::Log::Warning(kLogListFull + gameObject().name());
        return;
    }
    GameObject* crop = Crop();
    // The id is copied now because the slot, the stored key, the produce picture and the picker
    // all need it, and the crop picture it comes from is cleared further down.
    const std::string id = SpritePicture::Name(crop);
    timer->okosenaNjiva[free] = id;
    timer->NjivaFood[index] = TimerDzak::kEmpty;
    if (index < timer->ImenaNJiva.size()) timer->ImenaNJiva[index] = "";
    // The plot and the slot have separate indexes. Plot "3" harvested into slot 4 resets "Vreme2"
    // and "2Ime" and writes the id under the "Okosena" key of index 4.
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::WithIndex(PrefKeys::kVremePrefix, plot), TimerDzak::kEmpty);
        PlayerPrefs::SetString(PrefKeys::IndexWith(plot, PrefKeys::kImeSuffix), "");
        PlayerPrefs::SetString(PrefKeys::WithIndex(PrefKeys::kOkosenaPrefix, static_cast<int>(free)), id);
    });
    engine::Log::Info(kSnimis);
    if (HranaZaInstantizaciju) {
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        GameObject* produce = GameObject::Instantiate(*HranaZaInstantizaciju, &gameObject());
        produce->SetActive(true);
        SpritePicture::Set(produce, engine::SpriteLibrary::Load(kProduceFolder + id));
        produce->transform().SetPosition(transform().position());
    }
    BuyNjivaFood::Offer(*timer, id);
    // With the picture gone, the sickle test in OnTriggerEnter fails, so dragging on over the same
    // plot does not harvest it twice.
    SpritePicture::Clear(crop);
    if (AudioManager* audio = Audio()) audio->SwipeFunc();
}

const engine::MethodTable& ClickOnNjiva::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ClickOnNjiva>();
    return table;
}
