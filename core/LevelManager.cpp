/*
 * Collects experience, raises the level at a threshold, pays the coins and presents the new items
 * on a panel. addXp calls levelUP, which saves the new level at once and starts CekajOpet; that
 * routine starts OpenCanvas for the panel and Sacekaj for the item tiles, and ExitLevelUpSplash
 * ends the presentation. Because level_ is already the new level during all this, levelUpFrom_
 * carries the old one to the routines. PoceoLevel stays true from levelUP to ExitLevelUpSplash and
 * holds back a second level-up. Experience and payments are ignored until Startup has run.
 */
#include "core/LevelManager.h"

#include <algorithm>

#include "base/DatabaseManager.h"
#include "base/ItemId.h"
#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "pet/Play.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// Routines begun by name.
constexpr const char* kCekajOpet = "CekajOpet";
// These names serve both StartCoroutine and the method table, so the two cannot drift apart.
constexpr const char* kOpenCanvas = "OpenCanvas";
constexpr const char* kSacekaj = "Sacekaj";
constexpr const char* kExitAnimacija = "ExitAnimacija";

// The pet's states.
constexpr const char* kPetKadDobijeLevel = "KadDobijeLevel";
constexpr const char* kPetArrangment = "Arrangment";
constexpr const char* kPetTwist = "024_twist";
constexpr const char* kPetLevelUp = "level up";
constexpr const char* kPetIdle = "Idle";
constexpr const char* kPetLvl = "lvl";
constexpr const char* kPetSpavacaIdleBudan = "SpavacaIdleBudan";
constexpr const char* kPetSpavaSoba = "SpavaSoba";

// The panel's intro.
constexpr const char* kPreLevelStart = "start";
constexpr const char* kPreLevelAnimkreni = "animkreni";

// The tile template's children and the item kinds that have a picture.
constexpr const char* kTileText = "Text";
constexpr const char* kTileImage = "Image";
constexpr const char* kKindHat = "hat";
constexpr const char* kKindOdela = "odela";
constexpr const char* kKindGlasses = "glasses";
constexpr const char* kKindEyes = "eyes";
constexpr const char* kKindFur = "fur";

// Log lines.
constexpr const char* kLogMissingImage = "Missing image for: ";
constexpr const char* kLogMaxLevel = "Max level: ";
constexpr const char* kLogLevel = "Level: ";
constexpr const char* kLogXp = "XP: ";
constexpr const char* kLogCoins = "Coins: ";
constexpr const char* kLogSeparator = " | ";
constexpr const char* kLogNotStarted = "LevelManager: experience ignored, the level manager did not start";

// A null object counts as not shown.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
} // namespace

void LevelManager::Startup() {
    // The index in this list is the level number: _levels[k].Xp is the experience needed to leave
    // level k. With 10 records _maxLevel is 11 and the highest level is 10, one past the last
    // index. With no database the list is empty, _maxLevel is 1 and addXp returns at once.
    _levels = Managers::Database ? Managers::Database->GetLevelList() : std::vector<Level>{};
    _maxLevel = static_cast<int>(_levels.size()) + 1;

    // Levels begin at 1; a saved level below that would address no record.
    level_ = std::max(1, PlayerPrefs::GetInt(PrefKeys::kLevel, 1));
    _xp = PlayerPrefs::GetFloat(PrefKeys::kXp, 0.f);
    // _maxLevel - 1 equals the size of the list, so this test also keeps the index in range.
    if (level_ < _maxLevel - 1) _xpToLevelUp = static_cast<float>(_levels[static_cast<std::size_t>(level_)].Xp);

    SetText(levelText, std::to_string(level_));
    if (xpSlid) {
        xpSlid->SetMaxValue(_xpToLevelUp);
        xpSlid->SetValue(_xp);
    }
    ShowFraction();
    status_ = ManagerStatus::Started;
}

// Experience above the threshold is not carried over. With a threshold of 100, 90 + 25 gives 115,
// the level rises and the experience restarts at 0. At the highest level new experience is
// discarded.
void LevelManager::addXp(float xp) {
    if (!HasStarted()) return;
    if (level_ >= _maxLevel - 1) return;

    _xp += xp;
    PlayerPrefs::SetFloat(PrefKeys::kXp, _xp);
    if (xpSlid) xpSlid->SetValue(_xp);

    // After the tutorial a toilet visit puts the level-up off to the first point gained
    // after it; so does a level-up whose panel is still up, so that one panel closes
    // before the next opens. The experience is kept meanwhile and may pass the threshold.
    const WCManager* wc = Managers::Player ? Managers::Player->wc : nullptr;
    const bool toiletVisit = TutorialDone() && wc && wc->numberTwo;
    if (_xp >= _xpToLevelUp && !toiletVisit && !PanelUp()) levelUP();

    // Comes after levelUP, which changes both numbers but does not refresh this text.
    ShowFraction();
}

void LevelManager::levelUP() {
    if (!HasStarted()) return;
    const int L = level_;
    const Level* record = Record(L);
    // Must return before anything is hidden or flagged, because no panel would follow to undo it.
    if (!record) return;  // at the highest level there is no step to take
    levelUpFrom_ = L;

    // The two hidden objects, NeSwipe and PoceoLevel stay this way until ExitLevelUpSplash, so
    // every way of closing the panel has to go through it.
    Show(Hud, false);
    Show(DnevnaIkonice, false);
    Play::NeSwipe = true;
    PoceoLevel = true;
    if (TutorialDone()) PetPlays(kPetKadDobijeLevel);
    adsKovo::HideBanner();
    _destroyOnExit.clear();

    // The threshold now belongs to the new level. With 10 records, going from 8 to 9 loads
    // _levels[9].Xp; going from 9 to 10 has no record to load, so the old threshold stays, which
    // is harmless as addXp stops at level 10.
    if (L + 1 < _maxLevel - 1) _xpToLevelUp = static_cast<float>(_levels[static_cast<std::size_t>(L + 1)].Xp);
    _xp = 0.f;
    // The new level is saved with the experience it starts from and the coins it pays, in
    // one group: a level is paid once, even when the app is killed before the panel
    // opens. level() gives the new level from here on, so the wardrobe, the shelves and
    // the video reward see the level that has been paid; the panel and the heads-up
    // display show it when the panel opens.
    level_ = L + 1;
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::kLevel, level_);
        PlayerPrefs::SetFloat(PrefKeys::kXpToLevelUp, _xpToLevelUp);
        PlayerPrefs::SetFloat(PrefKeys::kXp, _xp);
        if (Managers::Coin) Managers::Coin->AddCoins(record->Coins);
    });
    if (xpSlid) {
        xpSlid->SetMaxValue(_xpToLevelUp);
        xpSlid->SetValue(_xp);
    }
    SetText(levelUpCoins, std::to_string(record->Coins));

    PetPlays(kPetArrangment);
    adsKovo::HideBanner();
    StartCoroutine(kCekajOpet);
}

// OpenCanvas waits twice 0.1 seconds before it shows the panel, while the tiles start after one
// such wait. The first tile is therefore made about 0.1 seconds before the panel appears.
engine::Routine LevelManager::CekajOpet() {
    StartCoroutine(kOpenCanvas);
    co_await engine::Seconds(0.1);
    PetPlays(kPetArrangment);
    // No tiles for a level-up whose panel was already closed.
    if (PoceoLevel) StartCoroutine(kSacekaj);
}

engine::Routine LevelManager::OpenCanvas() {
    co_await engine::Seconds(0.1);
    adsKovo::HideBanner();
    if (PreLevel) {
        if (TutorialDone()) PreLevel->Play(kPreLevelStart);
        PreLevel->SetInteger(kPreLevelAnimkreni, 1);
    }
    PetPlays(kPetArrangment);
    co_await engine::Seconds(0.1);

    // The coins come from the level that was left and the number from the level reached: after a
    // step from 3 to 4 this shows the coins of record 3 and the text "4".
    if (const Level* record = Record(levelUpFrom_)) SetText(levelUpCoins, std::to_string(record->Coins));
    SetText(levelText, std::to_string(level_));
    SetText(levelUpLevel, std::to_string(level_));
    Show(levelUpCanvas, true);
    // The flag is read once, here; a change while the panel is open does not reach the button.
    Show(ButtonWatchWideo, adsKovo::IMA_rewardVideo);
    adsKovo::HideBanner();
    PetPlays(kPetArrangment);
}

// Adds one tile per second, so three items appear at about 0, 1 and 2 seconds after the start.
engine::Routine LevelManager::Sacekaj() {
    const int L = levelUpFrom_;
    if (L >= _maxLevel - 1) co_return;
    const Level* record = Record(L);
    if (!record || !UIItem) co_return;
    // A copy, because the loop is suspended between tiles and a repeated Startup would replace
    // _levels underneath it.
    const std::vector<Item> items = record->Items;
    for (const Item& item : items) {
        GameObject* tile = GameObject::Instantiate(*UIItem, ItemsGroupe);
        GameObject* text = tile->FindChild(kTileText);
        GameObject* image = tile->FindChild(kTileImage);
        // A template without one of these children still gives a tile, just without that text or
        // picture. Both members are overwritten for each tile.
        _UIItemText = text ? text->GetComponent<engine::Text>() : nullptr;
        _UIItemImage = image ? image->GetComponent<engine::Image>() : nullptr;
        SetText(_UIItemText, item.Title);

        const std::string kind = ItemId::Kind(item.ID);
        // A kind without a picture keeps the image of the template and is noted in the log.
        if (const std::string* picture = PictureFor(kind)) {
            if (_UIItemImage) _UIItemImage->spriteName = *picture;
        } else {
            engine::Log::Info(kLogMissingImage + kind);
        }
        // Registered before the wait, so closing the panel during that second destroys this tile
        // too.
        _destroyOnExit.push_back(tile);
        co_await engine::Seconds(1.0);
    }
}

// Restores what levelUP hid and removes the tiles, but does not hide levelUpCanvas. As long as the
// canvas is shown, PanelUp stays true and addXp starts no new level-up.
void LevelManager::ExitLevelUpSplash() {
    Show(Hud, true);
    Show(DnevnaIkonice, true);
    Play::NeSwipe = false;

    // A panel closed before all its tiles came in: the rest would appear on a closed
    // panel and stay there, as nothing would destroy them. The other routines of the
    // level-up run on.
    StopCoroutine(std::string(kSacekaj));
    for (GameObject* tile : _destroyOnExit) GameObject::Destroy(tile);
    _destroyOnExit.clear();
    // Written here as well, for a panel closed before OpenCanvas got to updating the text.
    SetText(levelText, std::to_string(level_));

    adsKovo::ShowBanner();
    // Also tells a CekajOpet still in its wait not to start the tiles.
    PoceoLevel = false;

    const RoomManager* room = Managers::Room;
    if (!room) return;
    // The pet's next state follows the visible room, and in the bedroom also whether it is awake.
    // In any other room its current animation is left alone.
    if (Shown(room->livingRoom) || Shown(room->Kitchen) || Shown(room->WC)) {
        PetPlays(kPetLvl);
    } else if (Shown(room->BedRoom)) {
        const bool awake = Managers::Player && Managers::Player->isAwake;
        PetPlays(awake ? kPetSpavacaIdleBudan : kPetSpavaSoba);
    }
}

void LevelManager::ExitFunkcija() { StartCoroutine(kExitAnimacija); }

engine::Routine LevelManager::ExitAnimacija() {
    // level_ is already raised by now, so 5 means the step from 4 to 5; at other levels nothing
    // plays.
    if (level_ != 5) co_return;
    PetPlays(kPetLevelUp);
    co_await engine::Seconds(3.0);
    PetPlays(kPetIdle);
}

// Requests the video and pays nothing; the coins are added in PayLevelVideo.
void LevelManager::WatchVideoLevel() { adsKovo::ShowRewardVide0(VideoRewards::kLevelVideo); }

// Payable is asked first, so a refused reward neither pays nor closes the panel. The canvas is
// hidden here because ExitLevelUpSplash leaves it up.
void LevelManager::PayLevelVideo() {
    if (!VideoRewards::Payable(VideoRewards::kLevelVideo, {this})) return;
    OdgledaoVideo();
    ExitFunkcija();
    ExitLevelUpSplash();
    Show(levelUpCanvas, false);
}

void LevelManager::OdgledaoVideo() {
    if (!HasStarted()) return;
    // level_ - 1 is the level just left, so the video pays the level-up coins a second time. After
    // a step from 3 to 4, record 3 was paid in levelUP and is paid again here.
    const Level* record = Record(level_ - 1);
    if (record && Managers::Coin) Managers::Coin->AddCoins(record->Coins);
}

void LevelManager::Bla() {
    if (Managers::Room && Shown(Managers::Room->livingRoom)) PetPlays(kPetTwist);
}

void LevelManager::DisplayLevels() {
    // The number of records equals the highest reachable level, which is one less than _maxLevel.
    engine::Log::Info(kLogMaxLevel + std::to_string(_levels.size()));
    for (const Level& l : _levels)
        engine::Log::Info(kLogLevel + std::to_string(l.Id) + kLogSeparator + kLogXp + std::to_string(l.Xp) +
                          kLogSeparator + kLogCoins + std::to_string(l.Coins));
}

// Returns null outside the list, which callers use to detect the highest level. The pointer is
// into _levels and becomes invalid when Startup reloads it.
const Level* LevelManager::Record(int k) const {
    if (k < 0 || k >= static_cast<int>(_levels.size())) return nullptr;
    return &_levels[static_cast<std::size_t>(k)];
}

// Warns at the first refused call and stays quiet afterwards, so repeated experience gains do not
// fill the log.
bool LevelManager::HasStarted() {
    if (status_ == ManagerStatus::Started) return true;
    if (!warnedNotStarted_) engine::Log::Warning(kLogNotStarted);
    warnedNotStarted_ = true;
    return false;
}

// Both tests are needed: PoceoLevel covers the moment before the canvas appears, and the canvas
// covers the time between ExitLevelUpSplash and its hiding.
bool LevelManager::PanelUp() const { return PoceoLevel || Shown(levelUpCanvas); }

// The presence of the key decides, whatever value it holds.
bool LevelManager::TutorialDone() { return PlayerPrefs::HasKey(PrefKeys::kFirstLaunch); }

void LevelManager::PetPlays(const std::string& state) {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(state);
}

void LevelManager::ShowFraction() {
    SetText(percentageText, engine::FloatToText(_xp) + "/" + engine::FloatToText(_xpToLevelUp));
}

// Returns a pointer to the member holding the sprite name, so null can stand for a kind that has
// none.
const std::string* LevelManager::PictureFor(const std::string& kind) const {
    if (kind == kKindHat) return &Kape;
    if (kind == kKindOdela) return &clothes;
    if (kind == kKindGlasses) return &Glasses;
    if (kind == kKindEyes) return &eyes;
    if (kind == kKindFur) return &fur;
    return nullptr;
}

// Extends the table of Behaviour. The four routines must be listed, as this class starts them by
// name.
const engine::MethodTable& LevelManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LevelManager>(Behaviour::Methods())
                                                 .Add("addXp", &LevelManager::addXp)
                                                 .Add("ExitLevelUpSplash", &LevelManager::ExitLevelUpSplash)
                                                 .Add("ExitFunkcija", &LevelManager::ExitFunkcija)
                                                 .Add("WatchVideoLevel", &LevelManager::WatchVideoLevel)
                                                 .Add("OdgledaoVideo", &LevelManager::OdgledaoVideo)
                                                 .Add(HouseMessages::kPayLevelVideo, &LevelManager::PayLevelVideo)
                                                 .Add("Bla", &LevelManager::Bla)
                                                 .Add("DisplayLevels", &LevelManager::DisplayLevels)
                                                 .AddRoutine(kCekajOpet, &LevelManager::CekajOpet)
                                                 .AddRoutine(kOpenCanvas, &LevelManager::OpenCanvas)
                                                 .AddRoutine(kSacekaj, &LevelManager::Sacekaj)
                                                 .AddRoutine(kExitAnimacija, &LevelManager::ExitAnimacija);
    return table;
}
