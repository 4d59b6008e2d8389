/*
 * Builds the supermarket in two stages: first the room with its coin and diamond labels, then the
 * shelves inside it. BuildShelves creates the scene objects and stores them in the fields of
 * FoodShelfManager, which is the state shared between this set and the shop's logic. Nine slots
 * form a three by three grid, with pictures, prices and labels placed relative to their slot. The
 * sack shelf may already be in the manager by then, in which case it is kept, so any code that
 * makes it has to run before BuildShelves.
 */
#include "scenes/house/Supermarket.h"

#include <memory>
#include <string>

#include "base/DatabaseManager.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "kitchen/BuyFood.h"
#include "kitchen/Buying.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/OdeHrana.h"
#include "scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// How many objects stand ready for the foods past the nine slots.
constexpr int kSpareContainers = 3;

// Without a position the object sits at its parent's origin.
GameObject* Object(const std::string& name, GameObject* parent, Vector3 at = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    return o;
}

GameObject* Mesh(const std::string& name, GameObject* parent, Vector3 at) {
    GameObject* o = Object(name, parent, at);
    // Each mesh gets a new material of its own, so changing one slot's material leaves the others
    // alone.
    o->AddComponent<engine::MeshRenderer>().SetMaterial(std::make_shared<engine::Material>(name));
    return o;
}

engine::TextMesh* Label(const std::string& name, GameObject* holder) { return SceneKit::Label3D(name, holder); }

// A price picture: a frame, its shade, the currency icon (child 2) and the video badge (3).
GameObject* PricePicture(const std::string& name, GameObject* parent, Vector3 at) {
    GameObject* p = Object(name, parent, at);
    // The order of creation sets the child indexes, so these four must keep their sequence: an
    // object inserted before Ikonica would shift the icon and the badge away from 2 and 3.
    Object("Okvir", p);
    Object("Senka", p);
    Object("Ikonica", p)->AddComponent<engine::SpriteRenderer>();
    Object("Video", p)->SetActive(false);
    return p;
}

// The method is passed as text and looked up on the managers' object, so renaming the handler
// means changing the text too.
void ArrowButton(const char* name, GameObject* canvas, float x, const char* method, GameObject* managers) {
    engine::Button* b = SceneKit::Button(name, canvas, {x, -700}, {200, 200});
    b->onClick.AddListener(managers, method);
}
} // namespace

SupermarketObjects BuildSupermarket(GameObject* parent) {
    // Past the places of the dressing room and the field.
    GameObject* room = SceneKit::Room("Supermarket", parent, {100, 0, 0}, false);
    // Both labels are children of the room, so they show and hide with it.
    return {room, SceneKit::Label3D("SupermarketCoins", room), SceneKit::Label3D("SupermarketDiamonds", room)};
}

// Call it once per manager: the slots and containers are appended to its lists, so a second call
// would leave six slots in each shelf list.
void BuildShelves(GameObject* room, FoodShelfManager& shelf) {
    shelf.foodTypes = {DatabaseManager::kFruits,   DatabaseManager::kVegetables, DatabaseManager::kPotions,
                       DatabaseManager::kDesserts, DatabaseManager::kFastFood,   DatabaseManager::kDrinks,
                       DatabaseManager::kMeals};
    // These two types are in the food list as well, so fruits and vegetables exist both as foods
    // and as sacks.
    shelf.dzakTypes = {DatabaseManager::kFruits, DatabaseManager::kVegetables};

    // The shelves stand a unit apart, three slots to a shelf, top shelf first.
    GameObject* market = Object("ObicanMarket", room);
    shelf.ObicanMarket = market;
    // The manager has a separate field for each slot's part. These tables hold the fields'
    // addresses, so the loop can fill them by shelf and slot; the entry at [s - 1][k - 1] must
    // match the numbers in the field's name, or a price would end up at another slot.
    std::vector<GameObject*>* shelves[] = {&shelf.foodShelf1, &shelf.foodShelf2, &shelf.foodShelf3};
    GameObject** pictures[3][3] = {{&shelf.P1Slika1, &shelf.P1Slika2, &shelf.P1Slika3},
                                   {&shelf.P2Slika1, &shelf.P2Slika2, &shelf.P2Slika3},
                                   {&shelf.P3Slika1, &shelf.P3Slika2, &shelf.P3Slika3}};
    engine::TextMesh** prices[3][3] = {{&shelf.shelf1Price1, &shelf.shelf1Price2, &shelf.shelf1Price3},
                                       {&shelf.shelf2Price1, &shelf.shelf2Price2, &shelf.shelf2Price3},
                                       {&shelf.shelf3Price1, &shelf.shelf3Price2, &shelf.shelf3Price3}};
    GameObject** priceHolders[3][3] = {{&shelf.ShelfPrice1_1, &shelf.ShelfPrice1_2, &shelf.ShelfPrice1_3},
                                       {&shelf.ShelfPrice2_1, &shelf.ShelfPrice2_2, &shelf.ShelfPrice2_3},
                                       {&shelf.ShelfPrice3_1, &shelf.ShelfPrice3_2, &shelf.ShelfPrice3_3}};
    engine::TextMesh** restors[3][3] = {{&shelf.shelf1Restors1, &shelf.shelf1Restors2, &shelf.shelf1Restors3},
                                        {&shelf.shelf2Restors1, &shelf.shelf2Restors2, &shelf.shelf2Restors3},
                                        {&shelf.shelf3Restors1, &shelf.shelf3Restors2, &shelf.shelf3Restors3}};
    GameObject** restorHolders[3][3] = {{&shelf.ShelfRestor1_1, &shelf.ShelfRestor1_2, &shelf.ShelfRestor1_3},
                                        {&shelf.ShelfRestor2_1, &shelf.ShelfRestor2_2, &shelf.ShelfRestor2_3},
                                        {&shelf.ShelfRestor3_1, &shelf.ShelfRestor3_2, &shelf.ShelfRestor3_3}};
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 3; ++k) {
            // For s = 2, k = 3 the names become foodShelf2_3, P2Slika3, ShelfPrice2_3 and
            // shelf2Price3.
            const std::string at = std::to_string(s) + "_" + std::to_string(k);
            // Centres the grid on the market's origin: slot 1 to 3 gives x = -1 to 1, shelf 1 to 3
            // gives y = 1 to -1. Shelf 2, slot 3 is at (1, 0).
            const Vector3 place{static_cast<float>(k - 2), static_cast<float>(2 - s), 0};
            GameObject* slot = Mesh("foodShelf" + at, market, place);
            // With slots one unit apart, a width of 0.8 leaves a gap of 0.2, so a touch cannot hit
            // two neighbours.
            slot->AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.8f});
            slot->AddComponent<BuyFood>();
            shelves[s - 1]->push_back(slot);
            const std::string sk = std::to_string(s);
            const std::string kk = std::to_string(k);
            *pictures[s - 1][k - 1] = PricePicture("P" + sk + "Slika" + kk, market, place + Vector3{0, -0.35f, -0.1f});
            // The price stands at the picture's height, 0.2 to its right, and the Restors label as
            // far above the slot's centre as the price is below it. The holder is stored beside
            // its label, so both can be shown or hidden as one.
            GameObject* priceHolder = Object("ShelfPrice" + at, market, place + Vector3{0.2f, -0.35f, -0.1f});
            *priceHolders[s - 1][k - 1] = priceHolder;
            *prices[s - 1][k - 1] = Label("shelf" + sk + "Price" + kk, priceHolder);
            GameObject* restorHolder = Object("ShelfRestor" + at, market, place + Vector3{0, 0.35f, -0.1f});
            *restorHolders[s - 1][k - 1] = restorHolder;
            *restors[s - 1][k - 1] = Label("shelf" + sk + "Restors" + kk, restorHolder);
        }

    // The title hangs on the room, so hiding the ordinary market leaves it in view.
    shelf.FoodTypeDisplay = Label("FoodTypeDisplay", Object("Naslov", room, {0, 2, 0}));
    // Smaller z is nearer the viewer: this panel at -0.5 lies before the price parts at -0.1, the
    // slots at 0 and the background at 1.
    shelf.ZakljucanoPanel = Object("ZakljucanoPanel", room, {0, 0, -0.5f});
    shelf.LockedT = Label("LockedT", shelf.ZakljucanoPanel);
    shelf.ZakljucanoPanel->SetActive(false);
    shelf.Background = Mesh("Background", room, {0, 0, 1});

    shelf.PotionCene = Object("PotionCene", market);
    const char* potions[] = {"EnergyPotion", "HungryPotion", "MaxPotion", "SleepPotion"};
    // The labels' pointers are not kept, so from here on they can be reached only through their
    // parent or by names such as EnergyPotionCena.
    for (const char* p : potions) Label(std::string(p) + "Cena", shelf.PotionCene);
    // Hides the four potion prices together; the potion objects below are not its children and
    // stay active.
    shelf.PotionCene->SetActive(false);
    shelf.EnergyPotion = Object("EnergyPotion", market);
    shelf.HungryPotion = Object("HungryPotion", market);
    shelf.MaxPotion = Object("MaxPotion", market);
    shelf.SleepPotion = Object("SleepPotion", market);

    // The sack shelf and its rows are the field's, when it has made them.
    if (!shelf.Njiva) shelf.Njiva = Object("Njiva", room);
    // Each pointer is tested on its own, so a partly made shelf gets just what it lacks. The shelf
    // itself must be settled first, as it is the parent of new rows. A row made here is empty: no
    // sacks are added to it.
    if (!shelf.Fruits) shelf.Fruits = Object("Fruits", shelf.Njiva);
    if (!shelf.Vegetables) shelf.Vegetables = Object("Vegetables", shelf.Njiva);
    // These three are made in either case, under whichever shelf is now in the manager.
    shelf.DzakSemena = Object("DzakSemena", shelf.Njiva);
    shelf.CeneDzakObjekat = Object("CeneDzakObjekat", shelf.Njiva);
    shelf.CeneDzakObjekat1 = Object("CeneDzakObjekat1", shelf.Njiva);

    // The cart's template stays hidden; its copies stand shown in the cart.
    shelf.FoodInCartPrefab = Mesh("FoodInCart", market, {});
    shelf.FoodInCartPrefab->SetActive(false);
    // Makes 9 + 3 = 12 containers, foodContainer0 to foodContainer11, parked at y = -5, well below
    // the lowest shelf at y = -1.
    for (int n = 0; n < 9 + kSpareContainers; ++n) {
        GameObject* spare = Object("foodContainer" + std::to_string(n), market, {0, -5, 0});
        shelf.foodContainers.push_back(spare);
    }
    // The name comes from OdeHrana itself, so the object and the class that defines it cannot
    // drift apart.
    Object(OdeHrana::kTarget, room, {0, -2, -1});
    Object("Buying", room)->AddComponent<Buying>();

    shelf.CoinSlika = SceneKit::NamedSprite("Coin");
    shelf.dijamantSlika = SceneKit::NamedSprite("Dijamant");

    GameObject* canvas = SceneKit::Canvas("SupermarketCanvas", 5, room);
    // The arrows call the object that carries the shelf manager, so PreviousShelf and NextShelf
    // must be handled there.
    GameObject* managers = &shelf.gameObject();
    ArrowButton("PreviousShelf", canvas, -420, "PreviousShelf", managers);
    ArrowButton("NextShelf", canvas, 420, "NextShelf", managers);
}
