/*
 * Carries out the pet's events, which reach it by name through the table built in Methods(). Most
 * sounds have no method: each row of kCues becomes a named call that ends in Cue, and all of them
 * share the one source fetched in Awake. The counter methods share the single field Brojac, step
 * or reset it by their own limit, and pass it to the pet's animator through SetKruzi. The rest
 * drive the door, the food picture, vibration and the room's buttons.
 */
#include "pet/CharacterSoundPlayer.h"

#include <functional>
#include <string>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/util/Random.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"

namespace Pet = PetVocabulary;
using C = CharacterSoundPlayer;

namespace {
// The sound cues: each event sets its clip on the pet's source at its volume and plays it.
// PlayAnim_8 has no clip of its own. (PlayAnim_6 and Kapljice2 do more: they are methods.)
struct SoundCue {
    // The name the event is raised under, which may differ from the clip's field: Noga plays
    // Noga1, while Noga2 plays Noga21.
    const char* event;
    // Points to the field, not to a clip, so a cue plays whatever clip the field holds when the
    // event arrives.
    C::Clip C::*clip;
    float volume;
};
// Rows stand in order of rising volume, which has no effect on playback. Event names share one
// table with the methods added in Methods(), so a new row needs a name not used there.
const SoundCue kCues[] = {
    {"Brojanje", &C::Broji, 0.07f},
    {"PlayAnim_tegovi", &C::Tegovi, 0.1f},
    {"Noga", &C::Noga1, 0.1f},
    {"PlayAnim_16", &C::Anim_16, 0.2f},
    {"PlayAnim_18_2", &C::Anim_18_2, 0.2f},
    {"PlayAnim_21", &C::Anim21, 0.2f},
    {"Brckase", &C::Kupanje2, 0.2f},
    {"UdaracStomakLoop", &C::UdaracStomakPrvo, 0.2f},
    {"PisanjeDrugaAnim", &C::Pisanje1, 0.2f},
    {"PlayAnim_12", &C::Anim_12, 0.3f},
    {"PlayAnim_14", &C::Anim_14, 0.3f},
    {"PlayAnim_23", &C::Anim23, 0.3f},
    {"PlayAnim_2", &C::Anim_2, 0.4f},
    {"PlayAnim_13", &C::Anim_13, 0.4f},
    {"PlayAnim_22", &C::Anim22, 0.4f},
    {"PlayAnim_24", &C::Anim24, 0.4f},
    {"PlayAnim_25", &C::Anim25, 0.4f},
    {"PlayAnim_33", &C::Anim33, 0.4f},
    {"PlayAnim_34", &C::Anim34, 0.4f},
    {"PlayAnim_35", &C::Anim35, 0.4f},
    {"PlayAnim_37", &C::Anim37, 0.4f},
    {"PlayAnim_38", &C::Anim38, 0.4f},
    {"PlayAnim_39", &C::Anim39, 0.4f},
    {"PlayAnim_40", &C::Anim40, 0.4f},
    {"PlayAnim_41", &C::Anim41, 0.4f},
    {"PlayAnim_42", &C::Anim42, 0.4f},
    {"PlayAnim_43", &C::Anim43, 0.4f},
    {"PlayAnim_44", &C::Anim44, 0.4f},
    {"PlayAnim_45", &C::Anim45, 0.4f},
    {"PlayAnim_46", &C::Anim46, 0.4f},
    {"PlayAnim_47", &C::Anim47, 0.4f},
    {"PlayAnim_48", &C::Anim48, 0.4f},
    {"PlayAnim_49", &C::Anim49, 0.4f},
    {"PlayAnim_50", &C::Anim50, 0.4f},
    {"PlayAnim_51", &C::Anim51, 0.4f},
    {"PlayAnim_52", &C::Anim52, 0.4f},
    {"PlayAnim_53", &C::Anim53, 0.4f},
    {"PlayAnim_54", &C::Anim54, 0.4f},
    {"PlayAnim_55", &C::Anim55, 0.4f},
    {"PlayAnim_56", &C::Anim56, 0.4f},
    {"PlayAnim_59", &C::Anim59, 0.4f},
    {"LedeniSpavanje", &C::Ledeni, 0.4f},
    {"Prazan", &C::prazan, 0.4f},
    {"landing", &C::landingSnd, 0.4f},
    {"Tezii", &C::Tezi, 0.5f},
    {"PlayAnim_3", &C::Anim_3, 0.5f},
    {"PlayAnim_10", &C::Anim_10, 0.5f},
    {"PlayAnim_58", &C::Anim58, 0.52f},
    {"PlayAnim_28", &C::Anim28, 0.6f},
    {"PlayAnim_1", &C::Anim_1, 0.65f},
    {"Dancing", &C::Dancing1, 0.7f},
    {"PlayAnim_5", &C::Anim_5, 0.7f},
    {"PlayAnim_5_2", &C::Anim_5_2, 0.7f},
    {"PlayAnim_5_3", &C::Anim_5_3, 0.7f},
    {"PlayAnim_8", &C::Anim_1, 0.7f},
    {"PlayAnim_17", &C::Anim_17, 0.7f},
    {"PlayAnim_20", &C::Anim20, 0.7f},
    {"PlayAnim_26", &C::Anim26, 0.7f},
    {"PlayAnim_27", &C::Anim27, 0.7f},
    {"PlayAnim_29", &C::Anim29, 0.7f},
    {"PlayAnim_30", &C::Anim30, 0.7f},
    {"PlayDrink", &C::Drink, 0.7f},
    {"ToiletFlush", &C::ToiletFlush1, 0.7f},
    {"GlavaNova", &C::Glava1, 0.7f},
    {"Noga2", &C::Noga21, 0.7f},
    {"UdaracNogaLoop", &C::UdaracNogaPrvo, 0.7f},
    {"UNoviZvukFunc", &C::NoviZvuk, 0.7f},
    {"PisanjeTrecaAnim", &C::Pisanje2, 0.7f},
    {"GledaGore1", &C::GledaGore, 0.7f},
    {"PljasZadnje", &C::PljasGlava, 0.7f},
    {"PisanjePrvaAnim", &C::Pisanje, 0.77f},
    {"PlayAnim_57", &C::Anim57, 0.8f},
    {"UdaracGlavaLoop", &C::UdaracGlavaPrvo, 0.8f},
    {"PlayAnim_4", &C::Anim_4, 0.9f},
    {"PlayAnim_32", &C::Anim32, 0.9f},
    {"PlayAnim_19", &C::Anim19, 0.95f},
    {"PlayAnim_6_2", &C::Anim_6_2, 1.0f},
    {"PlayAnim_36", &C::Anim36, 1.0f},
    {"PlayAnim_31", &C::Anim31, 1.2f},
};

// Every clip of the receiver, by its field's name.
struct ClipField {
    const char* name;
    C::Clip C::*clip;
};
// ForEachClip visits just these rows, in this order; a new clip field without a row here is passed
// over.
const ClipField kClipFields[] = {
    {"Anim_1", &C::Anim_1},
    {"Anim_2", &C::Anim_2},
    {"Anim_3", &C::Anim_3},
    {"Anim_4", &C::Anim_4},
    {"Anim_5", &C::Anim_5},
    {"Anim_5_2", &C::Anim_5_2},
    {"Anim_5_3", &C::Anim_5_3},
    {"Anim_6", &C::Anim_6},
    {"Anim_6_2", &C::Anim_6_2},
    {"Anim_10", &C::Anim_10},
    {"Anim_12", &C::Anim_12},
    {"Anim_13", &C::Anim_13},
    {"Anim_14", &C::Anim_14},
    {"Anim_16", &C::Anim_16},
    {"Anim_17", &C::Anim_17},
    {"Anim_18_2", &C::Anim_18_2},
    {"Anim19", &C::Anim19},
    {"Dancing1", &C::Dancing1},
    {"Anim20", &C::Anim20},
    {"Anim21", &C::Anim21},
    {"Anim22", &C::Anim22},
    {"Anim23", &C::Anim23},
    {"Anim24", &C::Anim24},
    {"Anim25", &C::Anim25},
    {"Anim26", &C::Anim26},
    {"Anim27", &C::Anim27},
    {"Anim28", &C::Anim28},
    {"Anim29", &C::Anim29},
    {"Anim30", &C::Anim30},
    {"Anim31", &C::Anim31},
    {"Anim32", &C::Anim32},
    {"Anim33", &C::Anim33},
    {"Anim34", &C::Anim34},
    {"Anim35", &C::Anim35},
    {"Anim36", &C::Anim36},
    {"Anim37", &C::Anim37},
    {"Anim38", &C::Anim38},
    {"Anim39", &C::Anim39},
    {"Anim40", &C::Anim40},
    {"Anim41", &C::Anim41},
    {"Anim42", &C::Anim42},
    {"Anim43", &C::Anim43},
    {"Anim44", &C::Anim44},
    {"Anim45", &C::Anim45},
    {"Anim46", &C::Anim46},
    {"Anim47", &C::Anim47},
    {"Anim48", &C::Anim48},
    {"Anim49", &C::Anim49},
    {"Anim50", &C::Anim50},
    {"Anim51", &C::Anim51},
    {"Anim52", &C::Anim52},
    {"Anim53", &C::Anim53},
    {"Anim54", &C::Anim54},
    {"Anim55", &C::Anim55},
    {"Anim56", &C::Anim56},
    {"Anim57", &C::Anim57},
    {"Anim58", &C::Anim58},
    {"Anim59", &C::Anim59},
    {"prazan", &C::prazan},
    {"landingSnd", &C::landingSnd},
    {"Tegovi", &C::Tegovi},
    {"Tezi", &C::Tezi},
    {"Glava1", &C::Glava1},
    {"Noga1", &C::Noga1},
    {"Noga21", &C::Noga21},
    {"Kupanje2", &C::Kupanje2},
    {"UdaracGlavaPrvo", &C::UdaracGlavaPrvo},
    {"UdaracStomakPrvo", &C::UdaracStomakPrvo},
    {"UdaracNogaPrvo", &C::UdaracNogaPrvo},
    {"ToiletFlush1", &C::ToiletFlush1},
    {"Drink", &C::Drink},
    {"Ledeni", &C::Ledeni},
    {"Pisanje", &C::Pisanje},
    {"Pisanje1", &C::Pisanje1},
    {"Pisanje2", &C::Pisanje2},
    {"Broji", &C::Broji},
    {"GledaGore", &C::GledaGore},
    {"NoviZvuk", &C::NoviZvuk},
    {"PljasGlava", &C::PljasGlava},
    {"Kapljice1", &C::Kapljice1},
};

constexpr float kAnim6Volume = 0.9f;
constexpr float kKapljiceVolume = 1.f;
// Half the volume that the LedeniSpavanje cue gives the same clip.
constexpr float kLedeniVolume = 0.2f;
constexpr const char* kKapljiceState = "kapljice";
constexpr const char* kHranaSlika = "HranaSlika";
constexpr double kFoodShowsAfter = 1.3;
// Counted from the moment the picture appears, not from the call to Gladan2.
constexpr double kFoodShownFor = 2.5;
// States played on Vrata; while Vrata is unset, both door methods do nothing.
constexpr const char* kDoorOpens = "otvara";
constexpr const char* kDoorCloses = "zatvara";

// A missing object counts as not shown, and so does an active one whose parent is inactive.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
} // namespace

// Hands out each field by reference, so the callback can assign a clip as well as read it.
void CharacterSoundPlayer::ForEachClip(const std::function<void(const char*, Clip&)>& each) {
    for (const ClipField& f : kClipFields) each(f.name, this->*f.clip);
}

// Until this has found a source, cues and PlayAnim_6 return without a sound.
void CharacterSoundPlayer::Awake() { _audioSrc = GetComponent<engine::AudioSource>(); }

// The player manager's animator comes first, and this object's own is the fallback. Callers test
// the result, as neither may be there.
engine::Animator* CharacterSoundPlayer::Pet() const {
    if (Managers::Player && Managers::Player->anim) return Managers::Player->anim;
    return GetComponent<engine::Animator>();
}

// Clip and volume are set before Play so that the sound starts with its own values. As there is
// one source, a cue takes over the clip and volume the previous one left on it.
void CharacterSoundPlayer::Cue(const Clip& clip, float volume) {
    if (!_audioSrc) return;
    _audioSrc->SetClip(clip);
    _audioSrc->SetVolume(volume);
    _audioSrc->Play();
}

// Differs from Cue in its last step: the clip is started with PlayOneShot instead of Play, though
// clip and volume are still left on the source.
void CharacterSoundPlayer::PlayAnim_6() {
    if (!_audioSrc) return;
    _audioSrc->SetClip(Anim_6);
    _audioSrc->SetVolume(kAnim6Volume);
    _audioSrc->PlayOneShot(Anim_6, kAnim6Volume);
}

// Sound and animation are independent: without a source Cue returns early and the animator still
// plays, and without the animator the sound still does.
void CharacterSoundPlayer::Kapljice2() {
    Cue(Kapljice1, kKapljiceVolume);
    if (Kapljicee) Kapljicee->Play(kKapljiceState);
}

// --- Variation counters ----------------------------------------------------------------

bool CharacterSoundPlayer::InLivingRoom() { return Managers::Room && Shown(Managers::Room->livingRoom); }
bool CharacterSoundPlayer::InToiletRoom() { return Managers::Room && Shown(Managers::Room->WC); }

// Brojac has already moved when this runs, so a missing animator loses the update but not the
// count.
void CharacterSoundPlayer::SetKruzi() {
    if (engine::Animator* pet = Pet()) pet->SetInteger(Pet::kKruzi, Brojac);
}

// Alternates 0, 1, 0, 1. As Brojac is shared, it may arrive here with a larger value from another
// counter: 3 becomes 4, which is over the limit, and restarts at 0.
void CharacterSoundPlayer::BrojacZaAnimacijeDve() {
    if (++Brojac > 1) Brojac = 0;
    SetKruzi();
}

// Cycles through 0, 1, 2 whatever room is shown.
void CharacterSoundPlayer::BrojacZaAnimacijeTri() {
    if (++Brojac > 2) Brojac = 0;
    SetKruzi();
}

void CharacterSoundPlayer::BrojacZaAnimacijeCeTri() {
    // The limit is the number of variations, hence the >= below: 0 to 3 in the living room or the
    // toilet, 0 to 2 elsewhere. A count of 2 goes on to 3 in the living room but returns to 0 in
    // another room.
    const int limit = InLivingRoom() || InToiletRoom() ? 4 : 3;
    if (++Brojac >= limit) Brojac = 0;
    SetKruzi();
}

// The limit here is the highest value allowed, not the number of values: 0 to 4 in the living
// room, 0 to 3 elsewhere. Unlike in BrojacZaAnimacijeCeTri, the toilet gets no extra variation.
void CharacterSoundPlayer::BrojacZaAnimacijepet() {
    if (++Brojac > (InLivingRoom() ? 4 : 3)) Brojac = 0;
    SetKruzi();
}

// Cycles 0 to 2 in the living room and 0 to 1 elsewhere. Leaving the living room with 2 gives 3 on
// the next call, so it restarts at 0.
void CharacterSoundPlayer::BrojacZaAnimacijeDveSpavanje() {
    if (++Brojac > (InLivingRoom() ? 2 : 1)) Brojac = 0;
    SetKruzi();
}

// Alternates 0 and 1 in the living room only; elsewhere it is held at 0, so the next call back in
// the living room gives 1.
void CharacterSoundPlayer::BrojacZaAnimacijeDveDnevna() {
    if (InLivingRoom()) {
        if (++Brojac > 1) Brojac = 0;
    } else {
        Brojac = 0;
    }
    SetKruzi();
}

// Draws a value instead of stepping, so the previous one plays no part and the same one can come
// up twice running.
void CharacterSoundPlayer::BrojacZaWc() {
    Brojac = engine::Random::Range(0, 2);
    SetKruzi();
}

// Does not advance: 0 and 1 are kept and sent again, and anything higher falls back to 0.
void CharacterSoundPlayer::RestartPada() {
    if (Brojac > 1) Brojac = 0;
    SetKruzi();
}

// --- Other events ----------------------------------------------------------------------

void CharacterSoundPlayer::vibration() {
    // Off a device the event passes without a host call.
    if (engine::Application::isDevice()) HostCall::Call(HostProtocol::kVibrate, {HostProtocol::kNoValue});
}

// Ignored unless the pet is awake. Animation and sound come before the room is looked up, so they
// happen even without a room manager; only the locking of touch zones and buttons needs one.
void CharacterSoundPlayer::ZoviAnimacijULed() {
    if (!Managers::Player || !Managers::Player->isAwake) return;
    if (engine::Animator* pet = Pet()) pet->Play(Pet::kDuvaUEkran);
    Cue(Ledeni, kLedeniVolume);
    RoomManager* room = Managers::Room;
    if (!room) return;
    // Touch zones are deactivated as objects, while the buttons below stay visible and only stop
    // responding. Unset entries in either list are skipped.
    for (engine::GameObject* c : {room->playCollider, room->headCollider, room->footCollider, room->footCollider2})
        if (c) c->SetActive(false);
    for (engine::Button* b : {room->PlayButton, room->EatButton, room->WcButton, room->SleepButton})
        if (b) b->SetInteractable(false);
}

// Starts the routine by name, so HranaSlika has to stay registered under kHranaSlika in Methods().
void CharacterSoundPlayer::Gladan2() { StartCoroutine(kHranaSlika); }

// Counted from the start, the picture comes on at 1.3 s and goes off at 3.8 s. Hrana is tested
// after each wait because the field may have changed meanwhile.
engine::Routine CharacterSoundPlayer::HranaSlika() {
    co_await engine::Seconds(kFoodShowsAfter);
    if (Hrana) Hrana->SetActive(true);
    co_await engine::Seconds(kFoodShownFor);
    if (Hrana) Hrana->SetActive(false);
}

// The value written is -1, not 0, and the shared counter Brojac is not touched.
void CharacterSoundPlayer::VracajGlavuNaNulu() {
    if (engine::Animator* pet = Pet()) pet->SetInteger(Pet::kGlavaUdarac, -1);
}

void CharacterSoundPlayer::ZatvoriVrata() {
    if (Vrata) Vrata->Play(kDoorCloses);
}

void CharacterSoundPlayer::OtvoriVrata() {
    if (Vrata) Vrata->Play(kDoorOpens);
}

void CharacterSoundPlayer::UdaracPada() {}

// --- By name ---------------------------------------------------------------------------

const engine::MethodTable& CharacterSoundPlayer::Methods() const {
    // Built once, on the first call, and shared by every instance. The captured this serves only
    // that build, to reach the base class's table, so no entry may hold on to it.
    static const engine::MethodTable table = [this] {
        // The strings are what callers use, so renaming a method must leave its string as it is.
        // Coroutines go in through AddRoutine, plain methods through Add.
        engine::MethodTable t = engine::MethodTable::Of<C>(Behaviour::Methods())
                                    .Add("PlayAnim_6", &C::PlayAnim_6)
                                    .Add("Kapljice2", &C::Kapljice2)
                                    .Add("BrojacZaAnimacijeDve", &C::BrojacZaAnimacijeDve)
                                    .Add("BrojacZaAnimacijeTri", &C::BrojacZaAnimacijeTri)
                                    .Add("BrojacZaAnimacijeCeTri", &C::BrojacZaAnimacijeCeTri)
                                    .Add("BrojacZaAnimacijepet", &C::BrojacZaAnimacijepet)
                                    .Add("BrojacZaAnimacijeDveSpavanje", &C::BrojacZaAnimacijeDveSpavanje)
                                    .Add("BrojacZaAnimacijeDveDnevna", &C::BrojacZaAnimacijeDveDnevna)
                                    .Add("BrojacZaWc", &C::BrojacZaWc)
                                    .Add("RestartPada", &C::RestartPada)
                                    .Add("vibration", &C::vibration)
                                    .Add("ZoviAnimacijULed", &C::ZoviAnimacijULed)
                                    .Add("Gladan2", &C::Gladan2)
                                    .AddRoutine(kHranaSlika, &C::HranaSlika)
                                    .Add("VracajGlavuNaNulu", &C::VracajGlavuNaNulu)
                                    .Add("ZatvoriVrata", &C::ZatvoriVrata)
                                    .Add("OtvoriVrata", &C::OtvoriVrata)
                                    .Add("UdaracPada", &C::UdaracPada)
                                    .Add("ZoviIkonicuSpavanje", &C::ZoviIkonicuSpavanje)
                                    .Add("ZoviKujnu", &C::ZoviKujnu)
                                    .Add("ZoviKujnuIkonicu", &C::ZoviKujnuIkonicu)
                                    .Add("ZoviSpavacuIkonicu", &C::ZoviSpavacuIkonicu)
                                    .Add("PaliPlayIkonicu", &C::PaliPlayIkonicu)
                                    .Add("MaziSe", &C::MaziSe)
                                    .Add("PaliPrst", &C::PaliPrst)
                                    .Add("GasiMazenjeStrelicu", &C::GasiMazenjeStrelicu)
                                    .AddRoutine(kCekaj, &C::Cekaj)
                                    .AddRoutine(kWaithSettings, &C::WaithSettings);
        // The row is captured by value and the receiver comes in as self, so the shared entry
        // plays the clip of the instance it is called on, not that of the one that built the
        // table.
        for (const SoundCue& cue : kCues)
            t.AddCall<C>(cue.event, [cue](C& self) { self.Cue(self.*cue.clip, cue.volume); });
        return t;
    }();
    return table;
}
