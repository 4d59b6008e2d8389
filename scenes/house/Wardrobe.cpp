/*
 * Builds the item panel, the two mode canvases and the item slots, and hands them to the
 * arrangement and wardrobe managers through their public fields. The HUD, pet, living room and
 * kitchen must exist already: their objects are stored in the managers, and some get further
 * components here. The catalogue file is read once, and each slot receives one template or texture
 * per entry of its kind, in the catalogue's order. Buttons reach the managers by method name or,
 * where a call needs an argument, through a lambda.
 */
#include "scenes/house/Wardrobe.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DatabaseManager.h"
#include "base/ObjectNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/ArrangementManager.h"
#include "pet/InstantiateItems.h"
#include "pet/WardrobeMenager.h"
#include "pet/WardrobeNames.h"
#include "rooms/RoomManager.h"
#include "scenes/SceneKit.h"
#include "scenes/house/Hud.h"
#include "scenes/house/Kitchen.h"
#include "scenes/house/LivingRoom.h"
#include "scenes/house/Pet.h"

using engine::GameObject;

namespace {

// The item pictures and models are not part of the repository: each item gets a placeholder
// of its identifier's name.
std::shared_ptr<engine::Texture2D> Placeholder(const std::string& id) {
    // One pixel is enough, since only the name tells one placeholder from another.
    auto t = std::make_shared<engine::Texture2D>(1, 1);
    t->SetName(id);
    return t;
}

std::shared_ptr<engine::Sprite> Icon(const char* name) {
    auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1));
    s->SetName(name);
    return s;
}

// The method is given as text, so the compiler does not check it: renaming a method means changing
// its string here too.
void OnClick(engine::Button* b, GameObject* target, const char* method) { b->onClick.AddListener(target, method); }

// With `material` true the kind's items are textures for the pet's materials; with false each item
// is an object of its own, made by Templates.
struct SlotSpec {
    const char* kind;
    const char* button;
    bool material;
};
// The order here sets both the order of `petSlots` and the place of each button in the row.
constexpr SlotSpec kPetSlots[] = {
    {DatabaseManager::kHats, "HatsButton", false},       {DatabaseManager::kGlasses, "GlassesButton", false},
    {DatabaseManager::kEyes, "EyesButton", true},        {DatabaseManager::kFur, "FurButton", true},
    {DatabaseManager::kClothes, "ClothesButton", false}, {DatabaseManager::kMaska, "MaskaButton", false},
};

// A slot object tagged `tag` under `parent`; its catalogue list is read when it wakes.
InstantiateItems& Slot(const char* name, GameObject* parent, const char* tag, const char* kind, int id) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetTag(tag);
    auto& slot = o->AddComponent<InstantiateItems>();
    slot.JSONLevel0 = DatabaseManager::kWardrobe;
    slot.JSONLevel1 = kind;
    // Keeps apart two slots of the same kind: the hats on the pet use 1, those on the stand 2.
    slot.uniqueID = id;
    slot.defaultItem = 1;
    return slot;
}

// A hidden template for each item of the kind, kept out of the slot (whose children are its
// shown item).
void Templates(InstantiateItems& slot, GameObject* shelf, const std::vector<std::string>& ids) {
    // Every identifier gets a template, an empty one too, so the template at index i belongs to
    // entry i of the list.
    for (const std::string& id : ids) {
        GameObject* t = GameObject::Create(id, shelf);
        t->AddComponent<engine::MeshRenderer>();
        t->SetActive(false);
        slot.templates.push_back(t);
    }
}

// The identifiers of the catalogue's items of a wardrobe kind, in catalogue order (the
// catalogue's records are read when the managers start, after the scene is built). A
// catalogue that does not hold them gives none: the slots then show nothing.
std::vector<std::string> ItemIds(const std::optional<nlohmann::json>& catalogue, const char* kind) {
    std::vector<std::string> ids;
    // Each level is checked before the next is opened, so a missing file, section or list ends in
    // an empty result and the scene is still built.
    if (!catalogue || !catalogue->is_object()) return ids;
    const auto section = catalogue->find(DatabaseManager::kWardrobe);
    if (section == catalogue->end() || !section->is_object()) return ids;
    const auto list = section->find(kind);
    if (list == section->end() || !list->is_array()) return ids;
    // An entry without a string "id" still adds an empty string, so the positions after it do not
    // shift: entries "a", one without id, "c" give {"a", "", "c"}. `contains` has to come before
    // the subscript, because `entry` is const and a const json object has no defined result for a
    // missing key.
    for (const auto& entry : *list)
        ids.push_back(entry.is_object() && entry.contains("id") && entry["id"].is_string() ? entry["id"].get<std::string>()
                                                                                          : std::string());
    return ids;
}

} // namespace

WardrobeObjects BuildWardrobe(GameObject* canvas, const HudObjects& hud, const PetObjects& pet, const LivingRoomObjects& living,
                              const KitchenObjects& kitchen, ArrangementManager& a, WardrobeMenager& w, RoomManager& room) {
    // The clicks bound by name below, the wardrobe's too, go to the object holding the arrangement
    // manager; only the slots' buttons target their own slot.
    GameObject* gm = &a.gameObject();
    WardrobeObjects o{};

    // The item panel.
    GameObject* panel = SceneKit::Element("arrangementPanel", canvas, {0, -600}, {1000, 600});
    a.arrangementPanel = panel;
    a.itemTitle = SceneKit::Label("itemTitle", panel, {0, 220});
    a.itemPriceText = SceneKit::Label("itemPriceText", panel, {120, 120});
    a.Coin = SceneKit::Picture("Coin", panel, {0, 120}, {80, 80});
    a.CoinSlika = Icon(WardrobeNames::kCoinSprite);
    a.Dijamant = Icon(WardrobeNames::kDiamondSprite);
    a.Coin->sprite = a.CoinSlika;
    a.levelUnlockDisplay = SceneKit::Element("levelUnlockDisplay", panel, {0, 40}, {400, 80});
    // A child of the level display, so it is hidden and shown together with it.
    a.itemUnlockLevelText = SceneKit::Label("itemUnlockLevelText", a.levelUnlockDisplay, {0, 0});
    a.lockImage = &SceneKit::Picture("lockImage", panel, {-300, 120}, {100, 100})->gameObject();
    a.FreeButton = SceneKit::Element("FreeButton", panel, {300, 40}, {200, 80});
    engine::Button* buy = SceneKit::Button("buyButton", panel, {-250, -150});
    engine::Button* select = SceneKit::Button("selectButton", panel, {250, -150});
    engine::Button* buyNow = SceneKit::Button("BuyNowButton", panel, {0, -150});
    engine::Button* video = SceneKit::Button("WatchVideoMaske", panel, {0, -250});
    engine::Button* next = SceneKit::Button("NextItemButton", panel, {420, 0}, {120, 120});
    engine::Button* previous = SceneKit::Button("PreviousItemButton", panel, {-420, 0}, {120, 120});
    a.buyButton = &buy->gameObject();
    a.selectButton = &select->gameObject();
    a.BuyNowButton = &buyNow->gameObject();
    a.WatchVideoMaske = &video->gameObject();
    OnClick(buy, gm, "BuyItem");
    OnClick(select, gm, "SelectItem");
    OnClick(buyNow, gm, "OpenBuyNow");
    OnClick(video, gm, "GledajVideo");
    OnClick(next, gm, "CallNextItem");
    OnClick(previous, gm, "CallPreviousItem");
    GameObject* buyNowPanel = SceneKit::Element("BuyNowPanel", canvas, {0, 0}, {800, 600});
    a.BuyNowPanel = buyNowPanel;
    a.TekstLevel = SceneKit::Label("TekstLevel", buyNowPanel, {0, 150});
    a.PareText = SceneKit::Label("PareText", buyNowPanel, {80, 50});
    a.BuyNowCoin = SceneKit::Picture("BuyNowCoin", buyNowPanel, {-80, 50}, {80, 80});
    // Calls the same method as the panel's own buy button, so a change to BuyItem affects both
    // ways of buying.
    OnClick(SceneKit::Button("BuyNowBuyButton", buyNowPanel, {0, -100}), gm, "BuyItem");
    OnClick(SceneKit::Button("BuyNowCloseButton", buyNowPanel, {300, 230}, {100, 100}), gm, "Close");
    // The buy-now panel is a child of the canvas, not of the item panel, so each has to be hidden
    // by itself.
    buyNowPanel->SetActive(false);
    panel->SetActive(false);

    // The modes' buttons and the objects they hide.
    a.playerUI = hud.hud;
    a.LivingRoomIkonice = living.dnevnaIkonice;
    a.MiniGames = living.MiniGameIconica;
    a.EnterWardrobeMode = hud.WarderobeIcon;
    a.character = pet.character;
    a.Hrana1 = kitchen.Hrana1;
    a.Hrana2 = kitchen.Hrana2;
    a.Hrana3 = kitchen.Hrana3;
    // The HUD's icon gets its Animator and its Button here, which is what makes it clickable.
    a.ArangmentIcon = &hud.ArrangeIcon->AddComponent<engine::Animator>();
    OnClick(&hud.ArrangeIcon->AddComponent<engine::Button>(), gm, "EnterArangment");
    GameObject* arrangementCanvas = SceneKit::Canvas("ArrangementCanvas", 5);
    o.arrangementCanvas = arrangementCanvas;
    // The room manager gets the same canvas that is returned to the caller, not one of its own.
    room.currentArrangementCanvas = arrangementCanvas;
    engine::Button* exitArrangement = SceneKit::Button("exitArrangementButton", arrangementCanvas, {450, 850}, {120, 120});
    // A lambda, because the call carries the argument false, which OnClick has no place for. It
    // holds the manager by reference, so the manager must outlive this listener.
    exitArrangement->onClick.AddListener([&a] { a.ArrangementMode(false); });
    a.exitArrangementButton = &exitArrangement->gameObject();
    a.enterArrangementButton = hud.ArrangeIcon;
    arrangementCanvas->SetActive(false);

    GameObject* wardrobeCanvas = SceneKit::Canvas("WardrobeCanvas", 5);
    o.wardrobeCanvas = wardrobeCanvas;
    w.WardrobeCanvas = wardrobeCanvas;
    w.PlayerUI = hud.hud;
    w.EnterArrangementMode = hud.ArrangeIcon;
    w.EnterWardrobeMode = hud.WarderobeIcon;
    w.MiniGames = living.MiniGameIconica;
    // The same panel object that the arrangement manager holds: activating or hiding it through
    // one manager changes it for the other.
    w.ArrangementPanel = panel;
    w.WarderobeAnim = &hud.WarderobeIcon->AddComponent<engine::Animator>();
    OnClick(&hud.WarderobeIcon->AddComponent<engine::Button>(), gm, WardrobeNames::kWaith1);
    engine::Button* exitWardrobe = SceneKit::Button("ExitWardrobeMode", wardrobeCanvas, {450, 850}, {120, 120});
    // As with the arrangement's exit button, the wardrobe manager is held by reference and must
    // outlive the listener.
    exitWardrobe->onClick.AddListener([&w] { w.WardrobeMode(false); });
    w.ExitWardrobeMode = &exitWardrobe->gameObject();
    OnClick(SceneKit::Button("CicleEyesButton", wardrobeCanvas, {-450, 850}, {120, 120}), gm, "CicleEyes");
    // Hidden until the wardrobe is entered: its row of slot buttons lies over the main buttons.
    wardrobeCanvas->SetActive(false);

    // The pet's materials that fur and eyes are shown on.
    auto fur = std::make_shared<engine::Material>("PetFur");
    // One material per eye, so the two can carry different textures. Both must be made before the
    // slots, because the eyes' slot shares these same materials.
    w.leftEye = std::make_shared<engine::Material>("LeftEye");
    w.rightEye = std::make_shared<engine::Material>("RightEye");
    // The renderer and the fur slot share this one material, so a texture set on it through the
    // slot shows on the pet.
    pet.character->AddComponent<engine::MeshRenderer>().SetMaterial(fur);

    // The slots, each with a placeholder for every item of its kind.
    GameObject* shelf = GameObject::Create("WardrobeTemplates");
    // The templates hang below this inactive object, which stands outside the pet and the rooms.
    shelf->SetActive(false);
    // Read once for all kinds. An empty result is passed on to ItemIds, which then gives empty
    // lists, and the slots and buttons are made all the same.
    const std::optional<nlohmann::json> catalogue = engine::Resources::ReadJson(DatabaseManager::kFileName);
    auto itemsOf = [&](const char* kind) { return ItemIds(catalogue, kind); };
    for (const SlotSpec& spec : kPetSlots) {
        InstantiateItems& slot =
            Slot((std::string(spec.kind) + "Slot").c_str(), pet.character, WardrobeNames::kTagWardrobeSlot, spec.kind, 1);
        const std::vector<std::string> items = itemsOf(spec.kind);
        if (spec.material) {
            slot._setMaterialOnly = true;
            // Compared as a string: == on two `const char*` would compare addresses, not text.
            const bool eyes = std::string(spec.kind) == DatabaseManager::kEyes;
            slot._twoMaterials = eyes;
            // Eyes write to the left and the right material, fur to the single one on the pet's
            // renderer.
            slot._material = eyes ? w.leftEye : fur;
            if (eyes) slot._material2 = w.rightEye;
            for (const std::string& id : items) {
                // For eyes both lists grow together, so index i is the same item in NizTexture1
                // and NizTexture2.
                slot.NizTexture1.push_back(Placeholder(id));
                if (eyes) slot.NizTexture2.push_back(Placeholder(id));
            }
        } else {
            Templates(slot, shelf, items);
        }
        // The number of slots stored so far gives the column: the first button stands at x = -400,
        // the second at -240, the sixth at -400 + 160 * 5 = 400. At 150 wide they leave gaps of
        // 10.
        OnClick(SceneKit::Button(spec.button, wardrobeCanvas, {-400 + 160 * static_cast<float>(o.petSlots.size()), -850},
                                 {150, 150}),
                &slot.gameObject(), "CicleItems");
        // Stored only after the button is placed, since the position above counts the slots before
        // this one.
        o.petSlots.push_back(&slot);
    }
    // The stand is a seventh slot outside `petSlots`: it hangs in the living room and carries the
    // room's tag, so it is told apart from the pet's hats by both tag and id.
    InstantiateItems& stand = Slot("HatStand", living.room, WardrobeNames::kTagRoomSlot, DatabaseManager::kHats, 2);
    stand.transform().SetLocalPosition({2.5f, 0.5f, 1.f});
    // The hats get a second set of templates, so the stand and the pet's hat slot do not share
    // template objects.
    Templates(stand, shelf, itemsOf(DatabaseManager::kHats));
    // Placed on the arrangement canvas, so it can be clicked only while that canvas is active.
    OnClick(SceneKit::Button("HatStandButton", arrangementCanvas, {300, 0}, {200, 200}), &stand.gameObject(), "CicleItems");
    o.hatStand = &stand;
    return o;
}
