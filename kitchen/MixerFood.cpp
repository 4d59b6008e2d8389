/*
 * Turns taps on ingredient buttons into the mixer's picks and shows them on the panel. The
 * button's parent names the recipe group and its first child is its check mark; the button's own
 * name goes into one of the mixer's slots, which the mixer tests against the recipe after each
 * later tap. The group held here and the slots held in the mixer form one selection, so they are
 * emptied together.
 */
#include "kitchen/MixerFood.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/MixerManager.h"

using engine::GameObject;

namespace {
constexpr const char* kLogFirstTap = "OVDE2";
const engine::Color kGreyed{0.78f, 0.78f, 0.78f, 0.5f};

void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

GameObject* CheckMark(GameObject* button) {
    return button && !button->children().empty() ? button->children()[0].get() : nullptr;
}

// The tapped button greyed and closed to further taps, or opened again in white.
void Pickable(GameObject* button, bool on) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = on ? engine::Color::white() : kGreyed;
    if (auto* b = button->GetComponent<engine::Button>()) b->SetEnabled(on);
}
} // namespace

void MixerFood::Startup() { status_ = ManagerStatus::Started; }

void MixerFood::Start() { Empty(); }

void MixerFood::Empty() {
    if (MixerManager* mixer = Managers::MixerManagerScript) mixer->ClearPicks();
    for (GameObject* mark : check) Show(mark, false);
    kojirecept.clear();
    Show(IksZaSve, false);
}

void MixerFood::Clear() {
    Empty();
    // Buttons are reached through their marks, the reverse of CheckMark, so a button reopens only
    // if its mark is in the list.
    for (GameObject* mark : check) Pickable(mark ? mark->parent() : nullptr, true);
}

void MixerFood::ActivateCheck() {
    MixerManager* mixer = Managers::MixerManagerScript;
    GameObject* button = engine::EventSystem::currentSelectedGameObject();
    if (!mixer || !button || !button->parent()) return;
    // One dish per selection: once it is made nothing counts until the panel is cleared.
    if (mixer->dishMade()) return;
    if (AudioManager* audio = Managers::AudioUi) audio->Click1Func();
    if (mixer->GotovaHranaGlavno) mixer->GotovaHranaGlavno->SetEnabled(false);
    const std::string& group = button->parent()->name();
    if (kojirecept.empty()) {
        engine::Log::Info(kLogFirstTap);
        Show(CheckMark(button), true);
        kojirecept = group;
        // The first tap fills the first slot and skips the recipe check, as each recipe lists at
        // least three ingredients.
        mixer->Hrana1 = button->name();
        MixerManager::brojRecepta = group;
        mixer->DalJeTri();
        Show(IksZaSve, true);
        Pickable(button, false);
        return;
    }
    if (group != kojirecept) return;
    std::string* free = nullptr;
    // Slots fill in order, so the second tap lands in Hrana2 and the third in Hrana3; the fourth
    // slot is used only after DalJeTri has opened it.
    for (std::string* slot : {&mixer->Hrana2, &mixer->Hrana3})
        if (!free && slot->empty()) free = slot;
    if (!free && mixer->cetri && mixer->Hrana4.empty()) free = &mixer->Hrana4;
    if (free) *free = button->name();
    Pickable(button, false);
    Show(IksZaSve, true);
    Show(CheckMark(button), true);
    MixerManager::brojRecepta = group;
    mixer->DalJeTri();
    // The slot and the group number must be set by now, since the check reads both.
    mixer->KojiRecept();
}

const engine::MethodTable& MixerFood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MixerFood>()
                                                 .Add("ActivateCheck", &MixerFood::ActivateCheck)
                                                 .Add("Clear", &MixerFood::Clear);
    return table;
}
