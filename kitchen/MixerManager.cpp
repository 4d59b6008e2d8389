/*
 * Matches the picked ingredients against a fixed recipe table and, on a match, stores the dish,
 * prepares the result panel and runs the timed animations. MixerFood fills the name slots and the
 * group number, then calls KojiRecept; a match sets dishMade_, which blocks further dishes until
 * ClearPicks. The started routine ends by opening the panel and stopping game time. Continue and
 * Exit both start time again and clear the selection through MixerFood, which calls back into
 * ClearPicks. Update watches the room and runs Exit when it closes.
 */
#include "kitchen/MixerManager.h"

#include <array>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"

using engine::GameObject;

namespace {
// One row of the table: what must be picked, and what the finished dish puts in the inventory, on
// the panel and in the mixer.
struct Recipe {
    const char* number;  // the recipe group's name
    std::array<const char*, 4> ingredients;  // nullptr past the last
    // The inventory identifier; it must hold a digit, or ItemTable::Read would skip the dish when
    // the saved string is loaded.
    const char* dish;
    const char* word;
    // Loaded for the result panel, while dishSprite indexes GotovaHrana for the mixer's own image.
    const char* picture;
    std::size_t dishSprite;
    const char* log;  // written when the dish is made, or nullptr
};

// Tested in this order; a recipe's ingredients must all occur in the picked names written
// one after another (so "Paradajz" is also found in "ParadajzSos").
constexpr Recipe kRecipes[] = {
    {"1", {"Brasno", "Mleko", "Cokolada"}, "food-mixerfood-5-IceCubesCake", "IceCubes",
     "Textures/Namirnice/GotovaHrana/Ice Cubes Cake", 5, nullptr},
    {"2", {"Tortilja", "Meso", "Paradajz", "Pomfrit"}, "food-mixerfood-3-Gyro", "Gyro",
     "Textures/Namirnice/GotovaHrana/Gyro", 2, nullptr},
    {"3", {"Jaja", "Mleko", "Brasno", "Cokolada"}, "food-mixerfood-6-Pancakes", "Pancakes",
     "Textures/Namirnice/GotovaHrana/Pancakes", 6, nullptr},
    {"4", {"Mleko", "Secer", "Jagoda", "Cokolada"}, "food-mixerfood-7-Ice-Cream", "IceCream",
     "Textures/Namirnice/GotovaHrana/Ice Cream", 4, nullptr},
    {"5", {"Mleko", "Secer", "Kupina", "Borovnica"}, "food-mixerfood-8-Smoothie", "Smoothie",
     "Textures/Namirnice/GotovaHrana/Smoothie", 8, nullptr},
    {"6", {"Kore", "Jaja", "Sir", "Spanac"}, "food-mixerfood-7-Pie", "Pie",
     "Textures/Namirnice/GotovaHrana/Pie with Cheese and Spinach", 7, nullptr},
    {"7", {"Mleko", "Cokolada", "Secer"}, "food-mixerfood-4-HotChocolate", "HotChocolate",
     "Textures/Namirnice/GotovaHrana/Hot Chocolate", 3, "KAFAAAAAAAAAA"},
    {"8", {"Mleko", "Brasno", "Secer"}, "food-mixerfood-2-Cake", "Cake", "Textures/Namirnice/GotovaHrana/Cake", 1,
     "TORTAAAAAAA"},
    {"9", {"Mleko", "Secer", "Cokolada", "Kupina"}, "food-mixerfood-1-Blue-BlackberryCake", "BlackberryCake",
     "Textures/Namirnice/GotovaHrana/Blackberry Cake", 0, nullptr},
    {"10", {"Spagete", "ParadajzSos", "Meso", "Sir"}, "food-mixerfood-8-Spaghetti", "Spaghetti",
     "Textures/Namirnice/GotovaHrana/Spaghetti", 9, nullptr},
};
// Recipe 1 looks at the first three picked names only.
constexpr const char* kFirstThreeOnly = "1";

constexpr const char* kResultStart = "You`ve made ";
constexpr const char* kResultEnd = ".Bon app\u00e9tit!";

constexpr double kBeforeMixing = 0.9;
constexpr double kMixing = 7;
constexpr double kGrowing = 3.6;

void Play(engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
} // namespace

void MixerManager::Startup() { status_ = ManagerStatus::Started; }

const std::vector<MixerManager::PriceLabel>& MixerManager::PriceLabels() {
    using M = MixerManager;
    // Member pointers let one list serve both the labels and their values. Several labels can
    // point at the same price: MlekoCena feeds seven of them.
    static const std::vector<PriceLabel> labels = {
        {"BrasnoCenaT", &M::BrasnoCenaT, &M::BrasnoCena},
        {"BrasnoCenaT2", &M::BrasnoCenaT2, &M::BrasnoCena},
        {"BrasnoCenaT3", &M::BrasnoCenaT3, &M::BrasnoCena},
        {"MlekoCenaT", &M::MlekoCenaT, &M::MlekoCena},
        {"MlekoCenaT1", &M::MlekoCenaT1, &M::MlekoCena},
        {"MlekoCenaT2", &M::MlekoCenaT2, &M::MlekoCena},
        {"MlekoCenaT3", &M::MlekoCenaT3, &M::MlekoCena},
        {"MlekoCenaT5", &M::MlekoCenaT5, &M::MlekoCena},
        {"MlekoCenaT6", &M::MlekoCenaT6, &M::MlekoCena},
        {"MlekoCenaT7", &M::MlekoCenaT7, &M::MlekoCena},
        {"CokoladaCenaT", &M::CokoladaCenaT, &M::CokoladaCena},
        {"CokoladaCenaT2", &M::CokoladaCenaT2, &M::CokoladaCena},
        {"CokoladaCenaT3", &M::CokoladaCenaT3, &M::CokoladaCena},
        {"CokoladaCenaT4", &M::CokoladaCenaT4, &M::CokoladaCena},
        {"CokoladaCenaT5", &M::CokoladaCenaT5, &M::CokoladaCena},
        {"MargarinCenaT", &M::MargarinCenaT, &M::MargarinCena},
        {"TortiljaCenaT", &M::TortiljaCenaT, &M::TortiljaCena},
        {"MesoCenaT", &M::MesoCenaT, &M::MesoCena},
        {"MesoCenaT1", &M::MesoCenaT1, &M::MesoCena},
        {"ParadajzCenaT", &M::ParadajzCenaT, &M::ParadajzCena},
        {"PomfritCenaT", &M::PomfritCenaT, &M::PomfritCena},
        {"JajaCenaT", &M::JajaCenaT, &M::JajaCena},
        {"JajaCenaT1", &M::JajaCenaT1, &M::JajaCena},
        {"JagodaCEnaT", &M::JagodaCEnaT, &M::JagodaCEna},
        {"SecerCenaT", &M::SecerCenaT, &M::SecerCena},
        {"SecerCenaT1", &M::SecerCenaT1, &M::SecerCena},
        {"SecerCenaT2", &M::SecerCenaT2, &M::SecerCena},
        {"SecerCenaT3", &M::SecerCenaT3, &M::SecerCena},
        {"SecerCenaT4", &M::SecerCenaT4, &M::SecerCena},
        {"BorovnicaCenaT", &M::BorovnicaCenaT, &M::BorovnicaCena},
        {"KupinaCenaT", &M::KupinaCenaT, &M::KupinaCena},
        {"KupinaCenaT1", &M::KupinaCenaT1, &M::KupinaCena},
        {"KoreCenaT", &M::KoreCenaT, &M::KoreCena},
        {"SirCenaT", &M::SirCenaT, &M::SirCena},
        {"SirCenaT1", &M::SirCenaT1, &M::SirCena},
        {"SpanacCenaT", &M::SpanacCenaT, &M::SpanacCena},
        {"SpageteCenaT", &M::SpageteCenaT, &M::SpageteCena},
        {"ParadajzSosCenaT", &M::ParadajzSosCenaT, &M::ParadajzSosCena},
    };
    return labels;
}

void MixerManager::Start() {
    for (const PriceLabel& p : PriceLabels())
        if (Label label = this->*p.label) label->text = std::to_string(this->*p.price);
    // Taken here so that a room open from the beginning counts as shown, and closing it before the
    // first Update is still noticed.
    roomShown_ = MixerRoom && MixerRoom->activeInHierarchy();
}

void MixerManager::Update() {
    const bool shown = MixerRoom && MixerRoom->activeInHierarchy();
    // Only the change from shown to hidden counts, so this call comes once per closing and not on
    // every hidden frame.
    if (roomShown_ && !shown) Exit();
    roomShown_ = shown;
}

void MixerManager::DalJeTri() {
    // Three slots would be all for a recipe that is 2, 3, 4 and 9 at once, which none is:
    // the fourth slot stays open.
    tri = false;
    // MixerFood fills Hrana4 only while this is set; ClearPicks closes it again.
    cetri = true;
}

void MixerManager::KojiRecept() {
    if (dishMade_) return;
    for (const Recipe& r : kRecipes) {
        if (brojRecepta != r.number) continue;
        std::string picked = Hrana1 + Hrana2 + Hrana3;
        if (brojRecepta != kFirstThreeOnly) picked += Hrana4;
        // A missing ingredient ends the call with nothing changed, and the next tap tries again.
        // In group 7, picks named "Mleko" and "Secer" join to "MlekoSecer", which lacks
        // "Cokolada"; a third pick of that name completes the hot chocolate, in whatever order the
        // three came.
        for (const char* ingredient : r.ingredients)
            if (ingredient && picked.find(ingredient) == std::string::npos) return;
        dishMade_ = true;
        if (r.log) engine::Log::Info(r.log);
        // With no inventory to be had the dish is not stored, yet the panel and animations go on.
        // AddItem does not save, so Save must follow it.
        if (InventoryManager* inventory = IfStarted(Managers::Inventory)) {
            inventory->AddItem(r.dish);
            inventory->Save();
        }
        if (PanelStasiDobio) PanelStasiDobio->text = std::string(kResultStart) + r.word + kResultEnd;
        if (SlikaStaJe) SlikaStaJe->sprite = engine::SpriteLibrary::Load(r.picture);
        // An index past the end of GotovaHrana leaves the mixer's image as it was.
        if (GotovaHranaGlavno && r.dishSprite < GotovaHrana.size()) GotovaHranaGlavno->sprite = GotovaHrana[r.dishSprite];
        // Started by name so that Exit can stop it by the same name, which Methods registers.
        StartCoroutine(kSacekajt);
        return;
    }
}

// The waits run one after another: mixing begins 0.9 s after the start, growing at 7.9 s, and the
// panel opens at 11.5 s.
engine::Routine MixerManager::Sacekajt() {
    co_await engine::Seconds(kBeforeMixing);
    Play(_AnimMixer, kMuti);
    co_await engine::Seconds(kMixing);
    Play(_AnimHrana, kHranaRaste);
    co_await engine::Seconds(kGrowing);
    Show(OpenPanel, true);
    // Time stays at 0 until Continue or Exit sets it back to 1.
    engine::Time::SetTimeScale(0);
}

void MixerManager::ClearPicks() {
    tri = cetri = false;
    Hrana1.clear();
    Hrana2.clear();
    Hrana3.clear();
    Hrana4.clear();
    // Allows the next dish. brojRecepta keeps its old value here, but MixerFood sets it again
    // before it asks for the check.
    dishMade_ = false;
}

void MixerManager::Continue() {
    Show(OpenPanel, false);
    engine::Time::SetTimeScale(1);
    // Clearing the panel also clears the picks held here, which lets a new dish be made.
    if (MixerFood* panel = Managers::MixerFoodScript) panel->Clear();
}

void MixerManager::Exit() {
    // Stopped first, so a routine still waiting cannot open the panel and set time to 0 after the
    // room was left.
    StopCoroutine(kSacekajt);
    MixerFood* panel = Managers::MixerFoodScript;
    if (panel) panel->Clear();
    Play(_AnimMixer, kStojiOpen);
    Play(_AnimHrana, kStojiTanjir);
    if (panel) panel->Clear();
    // No room is left paused, and no result panel shows over another room.
    Show(OpenPanel, false);
    engine::Time::SetTimeScale(1);
}

const engine::MethodTable& MixerManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MixerManager>()
                                                 .Add("KojiRecept", &MixerManager::KojiRecept)
                                                 .Add("DalJeTri", &MixerManager::DalJeTri)
                                                 .Add("Continue", &MixerManager::Continue)
                                                 .Add("Exit", &MixerManager::Exit)
                                                 .AddRoutine(kSacekajt, &MixerManager::Sacekajt);
    return table;
}
