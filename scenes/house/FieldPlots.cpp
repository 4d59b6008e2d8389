/*
 * Fills the field room with what the player sows, cuts and buys, then hands the resulting lists to
 * the timer and the sack inventory. BuildFieldPlots creates the objects and records them in a
 * FieldPlotsObjects; WireFieldPlots copies those lists into the two managers and must therefore
 * run after it. The lists are tied together by index: entry i of plots, crops and panels belongs
 * to the plot named i + 1. Objects that meet in a drag are matched through the tag constants of
 * ClickOnNjiva.
 */
#include "scenes/house/FieldPlots.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/BuyDzak.h"
#include "field/BuyNjivaFood.h"
#include "field/ClickOnNjiva.h"
#include "field/DragHrana.h"
#include "field/DragSrp.h"
#include "field/GasiPaneleNjiva.h"
#include "field/GasiPanelTime.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "field/paliStrelice.h"
#include "scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int kPlots = 8;
constexpr int kRow = 4;
constexpr int kBenchSlots = 4;
constexpr int kHarvestSlots = 8;
constexpr const char* kProducePrefix = "gotovahrana-";
constexpr const char* kProduceFolder = "Textures/gotovahrana/";
const engine::Color kGrey = BuyNjivaFood::kTaken;

// The field's set, in the room's units: the plots in two rows, the first row nearest the
// bench, and the bench and the sickle below and left of plot "1", so that a straight drag
// from either to plot "1" crosses no other plot.
constexpr float kPlotX0 = -3.4f, kPlotStep = 2.2f, kRow1Y = -1.5f, kRow2Y = 1.f, kPlotSize = 1.6f;
// Sacks of size 0.7 at a step of 0.9 leave 0.2 between neighbours, so their boxes never overlap.
// The four slots stand at x -5.1, -4.2, -3.3 and -2.4.
constexpr float kBenchX0 = -5.1f, kBenchStep = 0.9f, kBenchY = -5.f, kSackSize = 0.7f;
const Vector3 kSicklePlace{-5.2f, -2.9f, 0};
const Vector3 kSickleHolderPlace{-5.2f, -3.6f, 0};

// Plots use a trigger, which reports an overlap without blocking the dragged object, while sacks
// and sickle get solid boxes. Depth is separate because a plot's box is 4 deep and so reaches 2
// units either side of its plane.
engine::BoxCollider& Box(GameObject* o, float size, float depth, bool trigger) {
    auto& box = o->AddComponent<engine::BoxCollider>();
    box.SetSize({size, size, depth});
    box.SetIsTrigger(trigger);
    return box;
}

// Builds one hidden panel whose buttons send their messages to the panel itself, where
// GasiPanelTime sits. The plot number is zero-based here and one-based in the name: plot 0 gives
// "PanelVreme1".
GameObject* SpeedUpPanel(GameObject* canvas, int plot) {
    GameObject* panel = SceneKit::Element("PanelVreme" + std::to_string(plot + 1), canvas, {0, 300}, {700, 500});
    panel->AddComponent<engine::Image>();
    auto& speedUp = panel->AddComponent<GasiPanelTime>();
    // Keeps the zero-based index, the same one that selects this plot in the lists given to the
    // timer.
    speedUp.KojeVreme = plot;
    speedUp.Vreme = SceneKit::Label("Vreme", panel, {0, 150});
    // The recorded beep is not part of the repository: a short silent clip of its name.
    speedUp.Beep = engine::AudioClip::Silent("Beep", 0.1f);
    engine::Button* video = SceneKit::Button("Video", panel, {-170, -120}, {300, 120});
    video->onClick.AddListener(panel, "GledajVideo");
    engine::Button* diamonds = SceneKit::Button("Diamant", panel, {170, -120}, {300, 120});
    diamonds->onClick.AddListener(panel, "KupiDijamant");
    SceneKit::Button("Zatvori", panel, {300, 200}, {100, 100})->onClick.AddListener(panel, "Close");
    speedUp.Video = &video->gameObject();
    speedUp.Diamant = &diamonds->gameObject();
    panel->SetActive(false);
    return panel;
}

// Makes one button per entry of the price list and appends its picture to f.produce, so the
// pictures keep the order of BuyDzak::Prices(). Code that indexes both relies on that order.
void ProducePicker(GameObject* canvas, FieldPlotsObjects& f) {
    GameObject* picker = SceneKit::Element("KompletnaHrana", canvas, {0, -760}, {1080, 300});
    auto& buy = picker->AddComponent<BuyNjivaFood>();
    buy.AnimacijaHrana = &picker->AddComponent<engine::Animator>();
    buy.AnimacijaHrana->SetController("ProducePicker");
    int n = 0;
    for (const BuyDzak::Price& sack : BuyDzak::Prices()) {
        const std::string id = sack.name;
        // Buttons are 56 wide at a step of 60, leaving 4 between them. The first stands at -480
        // and a seventeenth would stand at 480, which fills the 1080-wide picker symmetrically; a
        // longer price list needs a smaller step.
        const float x = -480.f + 60.f * static_cast<float>(n++);
        engine::Button* button = SceneKit::Button(kProducePrefix + id, picker, {x, 0}, {56, 56});
        auto* image = button->GetComponent<engine::Image>();
        // The sack's name serves both as the button's suffix and as the sprite's file name, so
        // renaming a sack in the price list also means renaming its picture.
        image->sprite = engine::SpriteLibrary::Load(kProduceFolder + id);
        image->color = kGrey;
        button->onClick.AddListener(picker, "HranaFunc");
        f.produce.push_back(image);
    }
    buy.Hrana2 = SceneKit::Picture("Hrana2", picker, {0, 200}, {120, 120});
    f.picker = picker;
}
} // namespace

FieldPlotsObjects BuildFieldPlots(GameObject* room) {
    FieldPlotsObjects f{};
    // One inactive template is shared by the eight plots; it hangs from the room, not from a plot,
    // so it belongs to none of them.
    GameObject* produceTemplate = SceneKit::SpriteObject("HranaNjiva", room, {0, 0, 0});
    produceTemplate->SetActive(false);
    for (int i = 0; i < kPlots; ++i) {
        const bool first = i < kRow;
        GameObject* plot = GameObject::Create(std::to_string(i + 1), room);
        // The remainder picks the column and the index picks the row. For i = 5, plot "6", the
        // column is 1, so x is -3.4 + 2.2 = -1.2, and y is the second row's 1.
        plot->transform().SetLocalPosition({kPlotX0 + kPlotStep * static_cast<float>(i % kRow), first ? kRow1Y : kRow2Y, 0});
        Box(plot, kPlotSize, 4.f, true);
        plot->AddComponent<ClickOnNjiva>().HranaZaInstantizaciju = produceTemplate;
        f.crops.push_back(SceneKit::SpriteObject("Food" + std::to_string(i + 1), plot, {0, 0, 0}));
        f.plots.push_back(plot);
    }
    for (int s = 0; s < kBenchSlots; ++s) {
        GameObject* sack = SceneKit::SpriteObject("InventoryNjiva" + std::to_string(s + 1), room,
                                    {kBenchX0 + kBenchStep * static_cast<float>(s), kBenchY, 0});
        // The tag comes from ClickOnNjiva so that the plot and the sack share a single spelling.
        sack->SetTag(ClickOnNjiva::kSackTag);
        Box(sack, kSackSize, kSackSize, false);
        sack->AddComponent<DragHrana>();
        f.benchCounts.push_back(SceneKit::Label3D("Broj", sack));
        f.bench.push_back(sack);
    }
    f.sickle = SceneKit::SpriteObject("Srp", room, kSicklePlace);
    f.sickle->SetTag(ClickOnNjiva::kSickleTag);
    Box(f.sickle, kSackSize, kSackSize, false);
    auto& drag = f.sickle->AddComponent<DragSrp>();
    GameObject* holder = SceneKit::SpriteObject("SrpKucica", room, kSickleHolderPlace);
    drag.Kucica = &holder->AddComponent<engine::Animator>();
    drag.Kucica->SetController("SickleHolder");

    GameObject* row = GameObject::Create(ClickOnNjiva::kPrviRed, room);
    auto& arrows = row->AddComponent<paliStrelice>();
    // Holds the addresses of the component's four arrow fields so that the loop can fill them by
    // index. The loop runs to kRow, so kRow must not exceed the four entries listed here.
    GameObject** arrow[] = {&arrows.strelica1, &arrows.strelica2, &arrows.strelica3, &arrows.strelica4};
    for (int a = 0; a < kRow; ++a) {
        *arrow[a] = SceneKit::SpriteObject("Strelica" + std::to_string(a + 1), row,
                             {kPlotX0 + kPlotStep * static_cast<float>(a), kRow1Y + 1.1f, -0.5f});
        (*arrow[a])->SetActive(false);
    }
    GameObject* finger = SceneKit::SpriteObject("Prst", row, {0, kBenchY + 1.f, -0.5f});
    arrows.prst1 = &finger->AddComponent<engine::Animator>();
    arrows.prst1->SetController("FieldFinger");

    // The clouds are only created and hidden here; the supermarket's shelf manager receives them
    // from the house scene.
    f.seedCloud = SceneKit::SpriteObject("OblakSemena", room, {-4.3f, -3.8f, -0.5f});
    f.sickleCloud = SceneKit::SpriteObject("OblakSrp", room, {-4.3f, -2.2f, -0.5f});
    f.seedCloud->SetActive(false);
    f.sickleCloud->SetActive(false);

    GameObject* canvas = SceneKit::Canvas("NjivaPaneli", 5, room);
    for (int i = 0; i < kPlots; ++i) f.panels.push_back(SpeedUpPanel(canvas, i));
    // Takes a copy of the list, so it must come after the loop that fills it; earlier, it would be
    // given an empty one.
    room->AddComponent<GasiPaneleNjiva>().Paneli = f.panels;
    ProducePicker(canvas, f);
    return f;
}

// Sizes and fills the managers' lists from the built field. Assigning replaces earlier contents,
// so running it again resets the crops and names instead of appending to them.
void WireFieldPlots(const FieldPlotsObjects& f, TimerDzak& timer, InventoryManagerDzak& sacks,
                    const std::vector<GameObject*>& shelfSlots) {
    // One entry per plot, so the food, name, picture and panel lists have equal length and one
    // index fits them all.
    timer.NjivaFood.assign(f.plots.size(), TimerDzak::kEmpty);
    timer.NjivaObjects = f.crops;
    timer.ImenaNJiva.assign(f.plots.size(), "");
    timer.PaneliNjiva = f.panels;
    timer.okosenaNjiva.assign(kHarvestSlots, "");
    timer.KompletnaHrana = f.produce;
    sacks.InventoryDzak.clear();
    // Pairs each bench slot with the shelf slot of the same index and a starting count of 0. With
    // a shorter shelf, say three slots for four on the bench, the fourth entry gets a null shelf
    // picture; surplus shelf slots are ignored.
    for (std::size_t s = 0; s < f.bench.size(); ++s)
        sacks.InventoryDzak.push_back({s < shelfSlots.size() ? shelfSlots[s] : nullptr, f.bench[s], 0, f.benchCounts[s]});
}
