/*
 * Builds the cooking mixer's canvas: ten groups of ingredient buttons, the mouth and plate, the
 * result panel and the exit, filling fields of the mixer manager and the food panel on the way. A
 * tap on an ingredient makes three calls by name, one on the managers' object and two on the
 * recipes panel. Tags mark the check marks and the targets of moving food. Price labels are handed
 * out from one shared map, so the order in which groups are built decides which label each gets.
 */
#include "scenes/house/MixerPanel.h"

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/BuyMixer.h"
#include "kitchen/DestroyFoodMix.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "kitchen/MoveFood.h"
#include "kitchen/MoveFoodDole.h"
#include "kitchen/SoundMixer.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// The groups' ingredients: each recipe's own, group 1 with margarine besides and group 2
// with the tomato sauce, whose name holds the tomato's.
const std::vector<std::vector<const char*>> kGroups = {
    {"Brasno", "Mleko", "Cokolada", "Margarin"},
    {"Tortilja", "Meso", "Paradajz", "ParadajzSos", "Pomfrit"},
    {"Jaja", "Mleko", "Brasno", "Cokolada"},
    {"Mleko", "Secer", "Jagoda", "Cokolada"},
    {"Mleko", "Secer", "Kupina", "Borovnica"},
    {"Kore", "Jaja", "Sir", "Spanac"},
    {"Mleko", "Cokolada", "Secer"},
    {"Mleko", "Brasno", "Secer"},
    {"Mleko", "Secer", "Cokolada", "Kupina"},
    {"Spagete", "ParadajzSos", "Meso", "Sir"},
};
// The dishes' pictures, by their index in the mixer's list.
const char* kDishes[] = {"BlackberryCake", "Cake", "Gyro", "HotChocolate", "IceCream",
                         "IceCubes", "Pancakes", "Pie", "Smoothie", "Spaghetti"};
// Placed in the panel's pixels: groups in two columns of five, ingredients side by side.
constexpr float kGroupStep = 300.f;
constexpr float kIngredientStep = 170.f;

// The ingredient's price labels in the order the groups use them: the mixer's fields named
// "<ingredient>Cena..." (Jagoda's "JagodaCEna...").
std::map<std::string, std::vector<const MixerManager::PriceLabel*>> LabelsByIngredient() {
    std::map<std::string, std::vector<const MixerManager::PriceLabel*>> out;
    for (const auto& label : MixerManager::PriceLabels()) {
        std::string name = label.name;
        // The ingredient is the part before "Cena", or before "CEna" when the first is not found,
        // so a name starting "JagodaCEna" gives "Jagoda". With neither present, the cut is npos
        // and the whole name becomes the key.
        std::size_t cut = name.find("Cena");
        if (cut == std::string::npos) cut = name.find("CEna");
        // Stores pointers to the entries, so the list behind PriceLabels must outlive this map.
        out[name.substr(0, cut)].push_back(&label);
    }
    return out;
}

// Builds group `n`, counted from 1 up to the size of kGroups. It removes the labels it uses from
// `labels`, so groups must be built in rising order with the same map.
GameObject* Group(int n, GameObject* parent, MixerManager& mixer, MixerFood& panel, GameObject* managers,
                  std::map<std::string, std::vector<const MixerManager::PriceLabel*>>& labels) {
    const float x = n <= 5 ? -270.f : 270.f;
    // Five rows per column, from the top down. Group 7 goes to the right column in row (7 - 1) % 5
    // = 1, at y 700 - 300 = 400.
    const float y = 700.f - kGroupStep * static_cast<float>((n - 1) % 5);
    GameObject* group = SceneKit::Element(std::to_string(n), parent, {x, y}, {520, 160});
    const auto& ingredients = kGroups[static_cast<std::size_t>(n - 1)];
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const std::string name = ingredients[i];
        // The division makes the real step 170 / 1.7 = 100 units, which leaves 10 between buttons
        // 90 wide. Five ingredients run from x -200 to 200 and still fit the group's width of 520.
        const float bx = -200.f + kIngredientStep * static_cast<float>(i) / 1.7f;
        engine::Button* button = SceneKit::Button(name, group, {bx, 0}, {90, 90});
        GameObject& b = button->gameObject();
        // The same ingredient carries the same tag in each group that uses it, as "Mleko" does in
        // groups 1 and 3.
        b.SetTag(name);
        b.AddComponent<engine::BoxCollider2D>().SetSize({90, 90});
        GameObject* mark = SceneKit::Element("Check", &b, {30, 30}, {40, 40});
        mark->SetTag(MixerFood::kCheckTag);
        mark->AddComponent<engine::Image>().raycastTarget = false;
        mark->SetActive(false);
        // The marks of all groups go into one flat list in building order. Starting from an empty
        // list, group 1 fills 0 to 3 and group 2 fills 4 to 8.
        panel.check.push_back(mark);
        auto& own = labels[name];
        // Takes the ingredient's next unused label: the first for "Mleko" goes to group 1, the
        // second to group 3. Once they run out, a button simply gets no price text.
        if (!own.empty()) {
            const MixerManager::PriceLabel* label = own.front();
            own.erase(own.begin());
            // The entry holds a pointer to a member of MixerManager, so this fills the very field
            // that the entry describes.
            mixer.*(label->label) = SceneKit::Label(label->name, &b, {0, -60});
        }
        button->onClick.AddListener(managers, "ActivateCheck");
        // The parent is the recipes panel, which carries BuyMixer and SoundMixer, so these two
        // calls go there and not to the managers' object.
        button->onClick.AddListener(parent, "MrsUKofu");
        button->onClick.AddListener(parent, "SoundClick");
    }
    return group;
}
} // namespace

MixerPanelObjects BuildMixerPanel(GameObject* room, MixerManager& mixer, MixerFood& panel) {
    GameObject* managers = &mixer.gameObject();
    GameObject* canvas = SceneKit::Canvas("MixerCanvas", 4, room);
    GameObject* recipes = SceneKit::Element("Recepti", canvas, {0, 0}, {1080, 1920});
    recipes->AddComponent<BuyMixer>();
    auto& sounds = recipes->AddComponent<SoundMixer>();
    auto& source = recipes->AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    sounds._audioSrc = &source;
    sounds.Anim_1 = engine::AudioClip::Silent("MixerKlik1", 0.2f);
    sounds.Anim_2 = engine::AudioClip::Silent("MixerKlik2", 0.2f);
    sounds.Anim_3 = engine::AudioClip::Silent("MixerKlik3", 0.2f);
    // Made once for all groups; a new map for each would hand out the same first labels again.
    auto labels = LabelsByIngredient();
    for (int n = 1; n <= static_cast<int>(kGroups.size()); ++n) Group(n, recipes, mixer, panel, managers, labels);

    engine::Button* clear = SceneKit::Button("IksZaSve", canvas, {420, -820}, {120, 120});
    clear->onClick.AddListener(managers, "Clear");
    // The food panel keeps the button's object, since it starts hidden and has to be switched on
    // later.
    panel.IksZaSve = &clear->gameObject();
    panel.IksZaSve->SetActive(false);

    // The mixer's mouth takes the flying ingredients; the dish grows on the plate below it.
    GameObject* mouth = SceneKit::Element("MixerUsta", canvas, {0, -650}, {300, 200});
    // The tag comes from MoveFood's own constant, so the ingredient's target and this object
    // cannot drift apart.
    mouth->SetTag(MoveFood::kTargetTag);
    auto& mouthBox = mouth->AddComponent<engine::BoxCollider2D>();
    mouthBox.SetSize({300, 200});
    // A trigger reports an ingredient's arrival without blocking its flight.
    mouthBox.SetIsTrigger(true);
    mouth->AddComponent<DestroyFoodMix>();
    auto& mixerAnim = mouth->AddComponent<engine::Animator>(engine::AnimatorController::Load("Mixer"));
    mixer._AnimMixer = &mixerAnim;
    GameObject* plate = SceneKit::Element("Tanjir", canvas, {0, -850}, {300, 80});
    plate->SetTag(MoveFoodDole::kTargetTag);
    engine::Image* dish = SceneKit::Picture("GotovaHrana", plate, {0, 60}, {200, 200});
    dish->raycastTarget = false;
    mixer.GotovaHranaGlavno = dish;
    mixer._AnimHrana = &dish->gameObject().AddComponent<engine::Animator>(engine::AnimatorController::Load("MixerHrana"));
    // Appended in the order of kDishes, which fixes each dish's index: "Cake" is 1 if the list
    // starts empty. Reordering the names would change the picture shown for an index.
    for (const char* name : kDishes) mixer.GotovaHrana.push_back(SceneKit::NamedSprite(name));
    // The sound component and the mixer share this one dish image.
    sounds.Hrana2 = dish;

    GameObject* result = SceneKit::Element("MixerResult", canvas, {0, 0}, {900, 900});
    result->AddComponent<engine::Image>();
    mixer.PanelStasiDobio = SceneKit::Label("PanelStasiDobio", result, {0, 300});
    mixer.SlikaStaJe = SceneKit::Picture("SlikaStaJe", result, {0, 0}, {400, 400});
    SceneKit::Button("MixerContinue", result, {0, -330})->onClick.AddListener(managers, "Continue");
    // Hidden after its children are built; the mixer keeps it as OpenPanel to show it later.
    result->SetActive(false);
    mixer.OpenPanel = result;

    engine::Button* exit = SceneKit::Button("MixerExit", canvas, {-420, 820}, {150, 150});
    exit->onClick.AddListener(managers, "Exit");
    // Leaving takes both calls on the managers' object, Exit and then the change of room.
    exit->onClick.AddListener(managers, "goToKitchen");
    mixer.MixerRoom = room;
    return {canvas, result};
}
