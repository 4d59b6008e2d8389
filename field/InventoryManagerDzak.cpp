/*
 * Keeps the seed-sack counts in step with the pictures on the supermarket shelf and the field
 * bench. A displayed sack has one unit taken out of the table, so a display is rebuilt in a fixed
 * order: give the shown units back, erase empty entries, then refill and save. The field picture
 * is the record of what is on display, and both give-backs read it. Startup must have run before
 * Save writes.
 */
#include "field/InventoryManagerDzak.h"

#include "base/ItemId.h"
#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"
#include "field/ClickOnNjiva.h"
#include "field/SpritePicture.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kPictureFolder = "Textures/food/";
constexpr const char* kLogPictureMissing = "sack picture missing, kept in the inventory: ";
constexpr const char* kLogNoSack = "DestroyHrana: no sack at position ";
constexpr const char* kShownCount = "0";
} // namespace

void InventoryManagerDzak::Startup() {
    // Load leaves the table alone when nothing is stored, so old entries have to be cleared here
    // first.
    _items.Clear();
    _moveIndex = 0;
    Load();
    // Set after the load, because Save refuses to write until then and so cannot overwrite stored
    // sacks with an unread table.
    status_ = ManagerStatus::Started;
}

// Reads the stored table instead of writing it, so changes that were not saved before are not
// stored by disabling.
void InventoryManagerDzak::OnDisable() { Load(); }

void InventoryManagerDzak::Load() { _items.Read(PlayerPrefs::GetString(PrefKeys::kItems1, ""), PrefKeys::kItems1); }

void InventoryManagerDzak::Save() {
    if (status_ != ManagerStatus::Started) {
        engine::Log::Warning("InventoryManagerDzak.Save ignored: the seed-sack inventory did not start");
        return;
    }
    PlayerPrefs::SetString(PrefKeys::kItems1, _items.Write());
    PlayerPrefs::Save();
}

void InventoryManagerDzak::AddItem(const std::string& name) { _items.Add(name); }

bool InventoryManagerDzak::RemoveItem(const std::string& name) { return _items.Remove(name); }

void InventoryManagerDzak::DeleteItems() { _items.EraseEmpty(); }

// Clearing the picture that was just counted keeps a second call from returning the same unit
// twice.
void InventoryManagerDzak::HideFoodContainersNJiva() {
    for (DzakContainer& slot : InventoryDzak) {
        if (SpritePicture::Has(slot.InventoryNjiva)) AddItem(SpritePicture::Name(slot.InventoryNjiva));
        SpritePicture::Clear(slot.InventoryNjiva);
    }
}

// Counts by the field picture but clears only the shelf picture. The field picture stays set, so a
// refill has to take the unit out again before the next give-back.
void InventoryManagerDzak::HideFoodContainersSuperMarket() {
    for (DzakContainer& slot : InventoryDzak) {
        if (SpritePicture::Has(slot.InventoryNjiva)) AddItem(SpritePicture::Name(slot.InventoryNjiva));
        SpritePicture::Clear(slot.container);
    }
}

std::string InventoryManagerDzak::PicturePath(const std::string& id) {
    return kPictureFolder + ItemId::Category(id) + "/" + id;
}

// Slot i takes the identifier at _moveIndex + i: with _moveIndex 2, slot 0 shows the third sack.
// The identifiers are copied first, so the positions stay fixed while units are taken out. The
// caller must have given the shown units back, or they would be taken twice.
void InventoryManagerDzak::Refill(Side side) {
    const std::vector<std::string> ids = _items.Keys();
    PrikaziIkonicu();
    for (std::size_t i = 0; i < InventoryDzak.size(); ++i) {
        DzakContainer& slot = InventoryDzak[i];
        const std::size_t at = static_cast<std::size_t>(_moveIndex) + i;
        const bool market = side != Side::Field;
        const bool field = side != Side::Supermarket;
        if (at >= ids.size()) {
            // Only the supermarket refill clears a slot beyond the last sack; the other two leave
            // it as the give-back left it.
            if (side == Side::Supermarket) SpritePicture::Clear(slot.container);
            continue;
        }
        const std::string& id = ids[at];
        std::shared_ptr<engine::Sprite> picture = engine::SpriteLibrary::Load(PicturePath(id));
        if (!picture) {
            engine::Log::Warning(kLogPictureMissing + id);
            if (market) SpritePicture::Clear(slot.container);
            if (field) SpritePicture::Clear(slot.InventoryNjiva);
            // Skips RemoveItem below: a unit that is not displayed must stay in the count.
            continue;
        }
        if (market) SpritePicture::Set(slot.container, picture);
        if (field) SpritePicture::Set(slot.InventoryNjiva, picture);
        // Tested before the unit is taken out: a sack with count 1 is shown and then stands at 0,
        // still in the table until DeleteItems.
        if (_items.Count(id) > 0) {
            if (market) SpritePicture::EnableRenderer(slot.container);
            SpritePicture::EnableRenderer(slot.InventoryNjiva);
            if (slot.count) slot.count->text = kShownCount;
        }
        RemoveItem(id);
    }
    Save();
}

void InventoryManagerDzak::InstantiateItem() { Refill(Side::Both); }

void InventoryManagerDzak::InstantiateItemNjiva() { Refill(Side::Field); }

void InventoryManagerDzak::InstantiateItemKadUlazi() { Refill(Side::Supermarket); }

// The renderers are checked anew for each slot, so a refill made for one slot can spare the later
// ones. Each pass is balanced: a displayed last unit goes from count 0 to 1 by the give-back and
// to 0 again by the refill.
void InventoryManagerDzak::FillEmptySlots() {
    for (std::size_t i = 0; i < InventoryDzak.size(); ++i) {
        const DzakContainer& slot = InventoryDzak[i];
        if (SpritePicture::RendererEnabled(slot.container) && SpritePicture::RendererEnabled(slot.InventoryNjiva)) continue;
        HideFoodContainersSuperMarket();
        DeleteItems();
        InstantiateItem();
    }
}

void InventoryManagerDzak::PrikaziIkonicu() {
    // Compares the number of table entries, not of units: four kinds of sack play the icon, three
    // do not, however many units they have.
    if (_items.size() > kIconAbove && GoToNjiva) GoToNjiva->Play(kIkonicaSuperMarket);
}

// The position refers to the whole table, so _moveIndex is not added. With 3 entries, positions 0
// to 2 are accepted, while -1 and 3 are logged and change nothing.
void InventoryManagerDzak::DestroyHrana() {
    const auto keys = _items.Keys();
    const int index = ClickOnNjiva::KojInventar;
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        engine::Log::Warning(kLogNoSack + std::to_string(index));
        return;
    }
    RemoveItem(keys[static_cast<std::size_t>(index)]);
    Save();
}

const engine::MethodTable& InventoryManagerDzak::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<InventoryManagerDzak>()
            .Add("Load", &InventoryManagerDzak::Load)
            .Add("Save", &InventoryManagerDzak::Save)
            .Add("AddItem", &InventoryManagerDzak::AddItem)
            .Add("DeleteItems", &InventoryManagerDzak::DeleteItems)
            .Add("HideFoodContainersNJiva", &InventoryManagerDzak::HideFoodContainersNJiva)
            .Add("HideFoodContainersSuperMarket", &InventoryManagerDzak::HideFoodContainersSuperMarket)
            .Add("InstantiateItem", &InventoryManagerDzak::InstantiateItem)
            .Add("InstantiateItemNjiva", &InventoryManagerDzak::InstantiateItemNjiva)
            .Add("InstantiateItemKadUlazi", &InventoryManagerDzak::InstantiateItemKadUlazi)
            .Add("FillEmptySlots", &InventoryManagerDzak::FillEmptySlots)
            .Add("PrikaziIkonicu", &InventoryManagerDzak::PrikaziIkonicu)
            .Add(ClickOnNjiva::kDestroyHrana, &InventoryManagerDzak::DestroyHrana);
    return table;
}
