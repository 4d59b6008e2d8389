/*
 * Holds the null-tolerant helpers the room code is built from, the operations that can be started
 * by name, and the table that makes those names callable. Little is cached: whether a room or
 * panel is open is read from its scene object at each question, and a missing manager reads as
 * "no". ParkPet and VratiPoz form a pair, the first moving the pet out of the way and the second
 * returning it to the spot of the room shown. SaveLastRoom stores whatever `lastLoadedRoom` holds,
 * so an entry has to set that field first.
 */
#include "rooms/RoomManager.h"

#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "host/HouseMessages.h"
#include "host/ads/adsKovo.h"
#include "pet/ArrangementManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomNames.h"

using engine::GameObject;
using engine::PlayerPrefs;

RoomManager::RoomManager() = default;

void RoomManager::Startup() {
    status_ = ManagerStatus::Started;
    // These are plain pointers to objects of this scene, so the registration is paired with
    // LeaveHouse in OnDestroy, and `this` names the house in both calls.
    adsKovo::SetHouse({livingRoom, ShopPanel, NapitakPare, Gift, Baner}, this);
}

void RoomManager::OnDestroy() { adsKovo::LeaveHouse(this); }

void RoomManager::Update() {
    ButtonFunctions();
    StepRunnerBar();
}

// --- Small helpers -----------------------------------------------------------------------

engine::Animator* RoomManager::Pet() { return Managers::Player ? Managers::Player->anim : nullptr; }

// Without a player manager or an animator the request is dropped, so callers need no check of
// their own.
void RoomManager::PetPlays(const std::string& state) {
    if (engine::Animator* pet = Pet()) pet->Play(state);
}

bool RoomManager::PetAwake() { return Managers::Player && Managers::Player->isAwake; }

bool RoomManager::ToiletVisit() { return Managers::Player && Managers::Player->wc && Managers::Player->wc->numberTwo; }

// Only the key's presence counts, not its value: a stored 0 would also read as done.
bool RoomManager::TutorialDone() { return PlayerPrefs::HasKey(PrefKeys::kFirstLaunch); }

bool RoomManager::ArrangementOn() { return Managers::Arrangement && Managers::Arrangement->isActiveArrangment; }

bool RoomManager::WardrobeOn() { return Managers::Wardrobe && Managers::Wardrobe->isActiveWarderobe; }

bool RoomManager::LevelUpShown() { return Managers::Level && Shown(Managers::Level->levelUpCanvas); }

// Accepts null, so a field left unset in the scene turns the call into a no-op and the lists of
// objects below need no checks.
void RoomManager::Show(Object o, bool shown) {
    if (o) o->SetActive(shown);
}

// Tests the whole parent chain: an object that is switched on under a hidden parent counts as not
// shown.
bool RoomManager::Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// Changes only whether the button can be pressed; its object stays shown or hidden as it was.
void RoomManager::Enable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// The order is play, sleep, wc, eat, which differs from the order of the button fields. For
// example, Buttons(true, false, false, true) leaves play and eat pressable and blocks sleep and
// wc.
void RoomManager::Buttons(bool play, bool sleep, bool wc, bool eat) {
    Enable(PlayButton, play);
    Enable(SleepButton, sleep);
    Enable(WcButton, wc);
    Enable(EatButton, eat);
}

// Writes world values, so the pet lands on the same spot whatever its parent is. The scale is
// separate, through PetScale.
void RoomManager::PlaceCharacter(const Vector3& position, const Vector3& rotation) {
    if (!Character) return;
    Character->transform().SetPosition(position);
    Character->transform().SetEulerAngles(rotation);
}

void RoomManager::PetScale(const Vector3& scale) {
    if (Character) Character->transform().SetLocalScale(scale);
}

// Unlike PlaceCharacter this writes local values, so where the pet ends up depends on its parent
// at the time of the call.
void RoomManager::SideRoomPose() {
    if (!Character) return;
    Character->transform().SetLocalScale(CharacterPresvlacenjeScala);
    Character->transform().SetLocalPosition(CharacterPresvlacenjePos);
    Character->transform().SetLocalEulerAngles(CharacterPresvlacenjeRot);
}

void RoomManager::PetColliders(bool play, bool head, bool foot, bool foot2, bool eat) {
    Show(playCollider, play);
    Show(headCollider, head);
    Show(footCollider, foot);
    Show(footCollider2, foot2);
    Show(eatCollider, eat);
}

// The clip is swapped on the one shared source, which NextItem_func also uses, so the two replace
// each other's clip. The volume is not touched here and stays as last set.
void RoomManager::PlayRoomSound(const Clip& clip) {
    if (!GlobalAudioSource) return;
    GlobalAudioSource->SetClip(clip);
    GlobalAudioSource->Play();
}

// Acts on the mixer's master level, not on a source, so the level stays down until something sets
// that parameter again.
void RoomManager::Mute() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, RoomNames::kMutedVolume);
}

// Moves the pet without hiding it, and keeps its rotation and scale; VratiPoz is the way back.
void RoomManager::ParkPet() {
    if (Character) Character->transform().SetPosition(PausePosition);
}

// With no parent, the pet's local and world values coincide until it is parented again.
void RoomManager::DetachPet() {
    if (Character) Character->SetParent(nullptr);
}

// The pet is looked up before the load, so nothing is loaded when there is no animator to receive
// it.
void RoomManager::GivePetMachine(const char* name) {
    engine::Animator* pet = Pet();
    if (!pet) return;
    if (auto machine = engine::AnimatorController::Load(name)) pet->SetRuntimeAnimatorController(std::move(machine));
}

void RoomManager::ReadChildMode() { Age1 = PlayerPrefs::GetInt(PrefKeys::kChildMode, 0); }

void RoomManager::HideRooms(std::initializer_list<Object> rooms) {
    for (Object r : rooms) Show(r, false);
}

// Only ever hides. With the shop closed the banner is left as it is, so showing it is up to the
// caller.
void RoomManager::BannerUnlessShop() {
    if (Shown(ShopPanel)) adsKovo::HideBanner();
}

// --- Shared operations -------------------------------------------------------------------

void RoomManager::SaveLastRoom() {
    // Refreshes `Age1` as a side effect, so child mode is re-read at each save.
    ReadChildMode();
    // The enum's number is what is stored, the kitchen as 1 for example, so renumbering Rooms
    // would make existing saves reopen a different room.
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, static_cast<int>(lastLoadedRoom));
    PlayerPrefs::Save();
}

// Despite the name, the balls are switched off and not destroyed: the objects stay in the scene,
// and `Sapunica1` keeps pointing at them.
void RoomManager::DestroyFoam() {
    // Reset before the search, so the count is 0 even when no ball is found.
    Soap::KOlkoBalonceta = 0;
    Sapunica1 = GameObject::FindGameObjectsWithTag(RoomNames::kTagFoam);
    for (GameObject* ball : Sapunica1) {
        auto* mesh = ball->GetComponent<engine::MeshRenderer>();
        auto* sphere = ball->GetComponent<engine::SphereCollider>();
        // A ball that lacks either component, or has either one already off, is left as it is.
        if (!mesh || !sphere || !mesh->enabled() || !sphere->enabled()) continue;
        mesh->SetEnabled(false);
        sphere->SetEnabled(false);
    }
}

// Unlike the foam, these objects are really destroyed, so pointers to them must not be kept.
void RoomManager::DestroyBubbles() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(RoomNames::kTagBubbles)) GameObject::Destroy(o);
}

void RoomManager::DestroyZEf() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(RoomNames::kTagSleepEffect)) GameObject::Destroy(o);
}

void RoomManager::HranaVrati() {
    // Each food has one fixed anchor, and a pair with either side missing is skipped without
    // stopping the others. Only the position is copied; rotation and visibility stay.
    const std::pair<Object, Object> plates[] = {
        {Hrana1, PozicijalevoKujna}, {Hrana2, PozicijadesnoKujna}, {Hrana3, PozicijacentarKujna}};
    for (const auto& [food, anchor] : plates)
        if (food && anchor) food->transform().SetPosition(anchor->transform().position());
}

// The first shown room in the chain decides, and if none of the five is shown the pet stays where
// it is. Four rooms restore the position alone, while the dressing room runs its full entry, with
// all that entry's side effects.
void RoomManager::VratiPoz() {
    if (!Character) return;
    auto& t = Character->transform();
    if (Shown(livingRoom))
        t.SetPosition(CharacterLivingRoomPostion);
    else if (Shown(Kitchen))
        t.SetPosition(CharacterKitchenPostion);
    else if (Shown(WC))
        t.SetPosition(CharacterWCPostion);
    else if (Shown(BedRoom))
        t.SetPosition(CharacterBedRoomPostion);
    else if (Shown(Presvlacenje1))
        goToPresvlacenje();
}

void RoomManager::NextItem_func() {
    if (!GlobalAudioSource) return;
    GlobalAudioSource->SetClip(NextItem);
    // The full volume stays on the shared source and so applies to later room sounds too.
    GlobalAudioSource->SetVolume(1.f);
    GlobalAudioSource->Play();
}

namespace {
// Shows the labels, waits the flash's length and hides them.
engine::Routine Flash(std::vector<GameObject*> labels) {
    // `labels` is taken by value because a coroutine keeps its own copy of such a parameter. The
    // callers pass a temporary list, and a reference to it would dangle after the wait.
    for (GameObject* l : labels)
        if (l) l->SetActive(true);
    co_await engine::Seconds(RoomNames::kFlashSeconds);
    for (GameObject* l : labels)
        if (l) l->SetActive(false);
}
} // namespace

// These four are plain functions that hand back Flash's routine, which is why they are registered
// with AddRoutine although they contain no co_await.
engine::Routine RoomManager::PaliSviProcenti() { return Flash({PlayPercantage, EatPercantage, WcPercantage}); }
engine::Routine RoomManager::PaliPlay() { return Flash({PlayPercantage}); }
engine::Routine RoomManager::EatPlay() { return Flash({EatPercantage}); }
engine::Routine RoomManager::WcPlay() { return Flash({WcPercantage}); }

// The running flash is stopped first so that a new tap gets its full length. Otherwise, after a
// tap halfway through a flash, the older run would hide the label when the new one was only half
// over. EatDugme and WcDugme follow the same pattern.
void RoomManager::PlayDugme() {
    StopCoroutine(RoomNames::kPaliPlay);
    StartCoroutine(RoomNames::kPaliPlay);
}

void RoomManager::EatDugme() {
    StopCoroutine(RoomNames::kEatPlay);
    StartCoroutine(RoomNames::kEatPlay);
}

void RoomManager::WcDugme() {
    StopCoroutine(RoomNames::kWcPlay);
    StartCoroutine(RoomNames::kWcPlay);
}

engine::Routine RoomManager::PomeriCharacter() {
    co_await engine::Seconds(RoomNames::kParkDelay);
    // The move and the state change follow in one step with no wait between them, so the state
    // starts with the pet already at PausePosition.
    ParkPet();
    PetPlays(PetVocabulary::kSettings);
}

// --- By name -----------------------------------------------------------------------------

const engine::MethodTable& RoomManager::Methods() const {
    using R = RoomManager;
    // Built once, at the first call, and shared by all instances, so it may hold only member
    // pointers and nothing that belongs to one object. It extends the table from ExtrasMethods.
    // Coroutines go in through AddRoutine and ordinary methods through Add. Where a name comes
    // from a constant, use that constant on the calling side too, so that the two cannot drift
    // apart.
    static const engine::MethodTable table =
        engine::MethodTable::Of<R>(ExtrasMethods())
            // Room entries.
            .Add("goToLivingRoom", &R::goToLivingRoom)
            .Add(RoomNames::kGoToKitchen, &R::goToKitchen)
            .Add("goToBedRoom", &R::goToBedRoom)
            .Add("goToWC", &R::goToWC)
            .Add("goToSupermarket", &R::goToSupermarket)
            .Add("goToPresvlacenje", &R::goToPresvlacenje)
            .Add("gotoSettings", &R::gotoSettings)
            .Add("gotoMiniGames", &R::gotoMiniGames)
            .Add("GoToNJiva", &R::GoToNJiva)
            .Add("gotoFoodMixer", &R::gotoFoodMixer)
            .Add("GoToBojanka", &R::GoToBojanka)
            .Add("GoTORunner1", &R::GoTORunner1)
            // The tutorial.
            .Add("goToSupermarketTutorijal", &R::goToSupermarketTutorijal)
            .Add("TutorijalMainFunc", &R::TutorijalMainFunc)
            .Add("Korak0", &R::Korak0)
            .Add("Korak1", &R::Korak1)
            .Add("Korak2", &R::Korak2)
            .Add("Korak3", &R::Korak3)
            .Add("Korak4", &R::Korak4)
            .Add("Korak5", &R::Korak5)
            .Add("Korak6", &R::Korak6)
            .Add("Korak7", &R::Korak7)
            .Add("goToAge", &R::goToAge)
            .Add("Skip", &R::Skip)
            // The saved room and the shared operations.
            .Add("LoadLastRoom", &R::LoadLastRoom)
            .AddRoutine("LoadLastRoom1", &R::LoadLastRoom1)
            .Add("SaveLastRoom", &R::SaveLastRoom)
            .AddRoutine(RoomNames::kSacekaj, &R::Sacekaj)
            .Add("VratiPoz", &R::VratiPoz)
            .Add("HranaVrati", &R::HranaVrati)
            .Add("DestroyFoam", &R::DestroyFoam)
            .Add("DestroyBubbles", &R::DestroyBubbles)
            .Add("DestroyZEf", &R::DestroyZEf)
            .Add("NextItem_func", &R::NextItem_func)
            .Add("PlayDugme", &R::PlayDugme)
            .Add("EatDugme", &R::EatDugme)
            .Add("WcDugme", &R::WcDugme)
            .AddRoutine(RoomNames::kPaliSviProcenti, &R::PaliSviProcenti)
            .AddRoutine(RoomNames::kPaliPlay, &R::PaliPlay)
            .AddRoutine(RoomNames::kEatPlay, &R::EatPlay)
            .AddRoutine(RoomNames::kWcPlay, &R::WcPlay)
            .AddRoutine(RoomNames::kPomeriCharacter, &R::PomeriCharacter)
            .AddRoutine(RoomNames::kWaithSettings1, &R::WaithSettings1)
            // The toilet visit.
            .AddRoutine("gotoWCS", &R::gotoWCS)
            .AddRoutine(kOterajNapred, &R::OterajNapred)
            .AddRoutine("UWCJE", &R::UWCJE)
            .AddRoutine("SminkanjeGo", &R::SminkanjeGo)
            // The back key, the pause and quit panel.
            .Add("ButtonFunctions", &R::ButtonFunctions)
            .Add("NoQuit", &R::NoQuit)
            .Add("Quit", &R::Quit)
            .AddRoutine(RoomNames::kGasiShopPanel, &R::GasiShopPanel)
            .AddRoutine(RoomNames::kClosePresvlacenje, &R::ClosePresvlacenje)
            .AddRoutine(RoomNames::kGoToLivingRoom1, &R::GoToLivingRoom1)
            .AddRoutine(RoomNames::kWaithMiniGames, &R::WaithMiniGames)
            .AddRoutine(RoomNames::kWaithSettings, &R::WaithSettings)
            .AddRoutine("WaithSupermarket", &R::WaithSupermarket)
            .AddRoutine("CloseBuy", &R::CloseBuy)
            .AddRoutine("CloseNovcici", &R::CloseNovcici)
            .AddRoutine("CloseNovcici1", &R::CloseNovcici1)
            // Advert returns.
            .Add("OdgledaoVideo", &R::OdgledaoVideo)
            .Add("CloseVideoKraj", &R::CloseVideoKraj)
            .AddRoutine(RoomNames::kCloser, &R::Closer)
            .Add(HouseMessages::kCloseInterStitial, &R::CloseInterStitial)
            .AddRoutine(RoomNames::kCloseInterstitial1, &R::CloseInterstitial1)
            .AddRoutine(RoomNames::kZvukPali, &R::ZvukPali)
            .Add(HouseMessages::kPaySleepVideo, &R::PaySleepVideo)
            .Add(HouseMessages::kPayWatchedVideo, &R::PayWatchedVideo)
            .Add(HouseMessages::kOpenInterStitial, &R::OpenInterStitial);
    return table;
}
