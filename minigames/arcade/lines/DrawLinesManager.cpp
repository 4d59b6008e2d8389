/*
 * Runs the screens around the boards: showing a level, paying for a win, offering doubled coins
 * after a loss, pausing and sound. Methods are reached by name through the table at the end;
 * Grid1, for one, sends GameOverFunc when its clock drops below 0. A won level goes through
 * CompletedOpen and Continue, a lost one through GameOverFunc and then either the video offer or
 * the score. Pare counts this visit's coins while PareCuvaj mirrors the stored total. The drawing
 * flags live in KockaEnter and the clock in Grid1, and this class resets both.
 */
#include "minigames/arcade/lines/DrawLinesManager.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"
#include "minigames/arcade/lines/DestroyStrelice.h"
#include "minigames/arcade/lines/Grid1.h"
#include "minigames/arcade/lines/KockaEnter.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr int kCoinsPerLevel = 2;
constexpr const char* kRewardEvent = "DoubleCoins_DrawLines";
constexpr const char* kInterstitial = "AdvDrawLines";
constexpr const char* kExtra = "  EXTRA";
constexpr const char* kNoLevels = "no levels on this board";
constexpr float kScoreDelay = 0.15f;
// Volumes with the sound on.
constexpr float kOwnVolume = 0.7f, kMenuVolume = 0.5f, kClickVolume = 0.7f, kCompleteVolume = 0.7f,
                kComplete1Volume = 0.5f;

void Shown(GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
} // namespace

std::optional<int> DrawLinesManager::StoredLevel(const std::vector<GameObject*>& levels) {
    if (levels.empty()) {
        engine::Log::Warning(kNoLevels);
        return std::nullopt;
    }
    const int stored = PlayerPrefs::GetInt(PrefKeys::kLevelBroj, 0);
    // With 9 levels, a stored 0 to 8 is returned as it is, while 9 or -1 falls through to the
    // warning and gives 0. The stored value itself is not corrected here.
    if (stored >= 0 && stored < static_cast<int>(levels.size())) return stored;
    engine::Log::Warning(std::string(PrefKeys::kLevelBroj) + " " + std::to_string(stored) +
                         " is no level of this board; level 0 is shown");
    return 0;
}

// An index outside the list shows nothing, so callers may pass 0 for an empty list.
void DrawLinesManager::ShowLevel(const std::vector<GameObject*>& levels, int index) {
    if (index >= 0 && index < static_cast<int>(levels.size())) Shown(levels[static_cast<std::size_t>(index)], true);
}

void DrawLinesManager::HideLevels() {
    for (GameObject* level : Grid3x3Level) Shown(level, false);
}

void DrawLinesManager::HideFills(LineColour c) {
    // Bound by reference, so the assignment below replaces that colour's whole list and keeps no
    // pointers from an earlier search. A colour that is neither blue nor red uses the green list.
    auto& found = c == LineColour::Blue ? PlavaPolja : c == LineColour::Red ? CrvenaPolja : ZelenaPolja;
    found = DestroyStrelice::HideFills(c);
}

void DrawLinesManager::UnistiPlave1() { HideFills(LineColour::Blue); }
void DrawLinesManager::UnistiCrvene1() { HideFills(LineColour::Red); }
void DrawLinesManager::UnistiZelene1() { HideFills(LineColour::Green); }

void DrawLinesManager::EraseAll(std::initializer_list<LineColour> order) {
    for (LineColour c : order) KockaEnter::Erase(c);
}

void DrawLinesManager::Start() {
    // zvuk is static and outlives a scene load, so it is set back to on here and a muted choice
    // does not carry over.
    zvuk = true;
    for (LineColour c : LineColours::kAll) HideFills(c);
    Shown(PauseMeni, false);
    KockaEnter::ResetDrawingState();
    if (auto level = StoredLevel(Grid3x3Level)) {
        PickLeveL = *level;
        ShowLevel(Grid3x3Level, PickLeveL);
    }
    Shown(Completed, false);
    Shown(GameOver, false);
    // Must be read before the first win or game over, because both write PareCuvaj back; a count
    // left at 0 would overwrite the stored coins.
    PareCuvaj = PlayerPrefs::GetInt(PrefKeys::kDrawPare, 0);
}

void DrawLinesManager::Update() {
    // The arrows do the same for their own colour, but this loop also covers a colour that has no
    // arrows on the board.
    for (LineColour c : LineColours::kAll)
        if (!KockaEnter::Finished(c)) HideFills(c);
    if (engine::Input::GetKey(engine::KeyCode::Escape)) OpenPause();
}

void DrawLinesManager::CompletedOpen() {
    Shown(GridBackground, false);
    // Both counts grow by the same amount: with Pare at 4 and PareCuvaj at 10, a win gives 6 and
    // 12. The stored total is saved at once, so the win is kept even if the game closes on this
    // screen.
    Pare = Currency::Add(Pare, kCoinsPerLevel);
    if (PareText) PareText->text = std::to_string(Pare);
    PareCuvaj = Currency::Add(PareCuvaj, kCoinsPerLevel);
    PlayerPrefs::SetInt(PrefKeys::kDrawPare, PareCuvaj);
    PlayerPrefs::Save();
    // This clears the flags and start balls but leaves the arrows standing; the erase messages
    // that follow remove those.
    KockaEnter::ResetDrawingState();
    EraseAll({LineColour::Blue, LineColour::Red, LineColour::Green});
    Shown(Completed, true);
    HideLevels();
}

void DrawLinesManager::Continue() {
    Shown(GridBackground, true);
    // Wraps to the first level after the last: with 9 levels, 7 becomes 8, and 8 becomes 0 because
    // 9 is not below 9.
    PickLeveL = PickLeveL + 1 < static_cast<int>(Grid3x3Level.size()) ? PickLeveL + 1 : 0;
    PlayerPrefs::SetInt(PrefKeys::kLevelBroj, PickLeveL);
    Shown(Completed, false);
    ShowLevel(Grid3x3Level, PickLeveL);
    // The clock is shared by all levels and still holds what the last one left. A level that was
    // shown before does not run Grid1::Start again, so the time has to be refilled here.
    Grid1::Timer = Grid1::kLevelSeconds;
}

void DrawLinesManager::GameOverFunc() {
    for (LineColour c : LineColours::kAll) KockaEnter::Finished(c) = false;
    Shown(GridBackground, false);
    if (menuSnd) menuSnd->SetVolume(0.f);
    if (auto* own = GetComponent<engine::AudioSource>()) own->Play();
    EraseAll({LineColour::Red, LineColour::Green, LineColour::Blue});
    // With no coins won in this visit there is nothing to double, so the offer is skipped and the
    // score is shown straight away.
    if (adsKovo::IMA_rewardVideo && Pare > 0) {
        Shown(WatchVideo, true);
    } else {
        Shown(GameOver, true);
        Score();
    }
    PlayerPrefs::SetInt(PrefKeys::kDrawPare, PareCuvaj);
    // Hiding the level also stops its Grid1::Update, which would otherwise send this message again
    // on each frame while the clock is below 0.
    HideLevels();
}

// Started by name, so the text must match the entry in Methods.
void DrawLinesManager::Score() { StartCoroutine("ScoreCekaj"); }

engine::Routine DrawLinesManager::ScoreCekaj() {
    co_await engine::Seconds(kScoreDelay);
    // Pare and odgledanoB are read after the wait, so a change during the delay still counts. With
    // Pare at 6 the text is 6, or 12 once the reward was collected.
    if (TextScore) TextScore->text = std::to_string(odgledanoB ? Currency::Add(Pare, Pare) : Pare);
}

void DrawLinesManager::ContinueOver() {
    Shown(GridBackground, true);
    // The level comes from the preferences, where Continue stored it, so a lost level is played
    // again instead of the next one.
    if (auto level = StoredLevel(Grid3x3Level)) {
        PickLeveL = *level;
        ShowLevel(Grid3x3Level, PickLeveL);
    }
    Shown(Completed, false);
    Shown(GameOver, false);
    Grid1::Timer = Grid1::kLevelSeconds;
}

void DrawLinesManager::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, GameOver});
    // No coins are paid here; the reward is added in Odgledano, which is reached by its name in
    // the method table.
    adsKovo::ShowRewardVide0(VideoRewards::kDupliCoinsDrawLines);
    StartCoroutine("izbaciPanel");
}

engine::Routine DrawLinesManager::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

void DrawLinesManager::Odgledano() {
    engine::Time::SetTimeScale(1.f);
    // The visit's coins count once more, and stay counted: the next level won or game
    // over writes the stored total again.
    PareCuvaj = Currency::Add(PareCuvaj, Pare);
    PlayerPrefs::SetInt(PrefKeys::kDrawPare, PareCuvaj);
    PlayerPrefs::Save();
    odgledanoB = true;
    GameOverPattern::Hide({WatchVideo, GameOver, AreYouSure});
    Shown(ThanksForWatching, true);
    if (Text) Text->text = std::to_string(Pare) + kExtra;
    GameOverPattern::ReportReward(kRewardEvent);
}

void DrawLinesManager::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void DrawLinesManager::Restart() {
    engine::SceneManager::LoadScene(SceneIndex::kColourLines);
    odgledanoB = false;
}

void DrawLinesManager::Quit() {
    // The time scale is global and OpenPause sets it to 0, so leaving from the pause menu without
    // this would carry the stopped time into the next scene.
    engine::Time::SetTimeScale(1.f);
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

void DrawLinesManager::OpenPause() {
    Shown(PauseMeni, true);
    // At scale 0 the frame time is 0 as well, so Grid1's countdown stands still. Update still runs
    // while paused.
    engine::Time::SetTimeScale(0.f);
    Shown(GridSve, false);
    Shown(Strelice, false);
}

// Undoes OpenPause step by step; a new object hidden there must be shown again here.
void DrawLinesManager::PlayButton() {
    Shown(PauseMeni, false);
    engine::Time::SetTimeScale(1.f);
    Shown(GridSve, true);
    Shown(Strelice, true);
}

void DrawLinesManager::SetVolumes(float own, float menu, float click, float complete, float complete1) {
    if (auto* s = GetComponent<engine::AudioSource>()) s->SetVolume(own);
    if (menuSnd) menuSnd->SetVolume(menu);
    if (clickSnd) clickSnd->SetVolume(click);
    if (completeSnd) completeSnd->SetVolume(complete);
    if (completeSnd1) completeSnd1->SetVolume(complete1);
}

void DrawLinesManager::Zvuk() {
    // Flipped first, since the picture and the volumes below both follow the new value. Muting
    // sets volumes to 0 and does not stop the sources.
    zvuk = !zvuk;
    if (Zvuk1) Zvuk1->spriteName = zvuk ? SndOn : SndOFF;
    if (zvuk)
        SetVolumes(kOwnVolume, kMenuVolume, kClickVolume, kCompleteVolume, kComplete1Volume);
    else
        SetVolumes(0.f, 0.f, 0.f, 0.f, 0.f);
}

void DrawLinesManager::Open(GameObject* board, const std::vector<GameObject*>& levels) {
    // Checked before any panel changes, so a board without levels leaves the pick menu open. One
    // stored number serves the three sizes: a stored 7 opens level 0 on a board with 5 levels.
    const auto level = StoredLevel(levels);
    if (!level) return;
    Shown(PickMenu, false);
    Shown(board, true);
    Shown(PauseMeni, false);
    KockaEnter::ResetDrawingState();
    PickLeveL = *level;
    ShowLevel(levels, PickLeveL);
    Shown(Completed, false);
    Shown(GameOver, false);
}

void DrawLinesManager::Open3x3() { Open(Object3x3, Grid3x3Level); }
void DrawLinesManager::Open4x4() { Open(Object4x4, Grid4x4Level); }
void DrawLinesManager::Open5x5() { Open(Object5x5, Grid5x5Level); }

// Built once, on the first call, on top of the base class's table. A method called by message or
// started as a routine by name needs an entry here with exactly that name.
const engine::MethodTable& DrawLinesManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DrawLinesManager>(Behaviour::Methods())
        .Add("UnistiPlave1", &DrawLinesManager::UnistiPlave1)
        .Add("UnistiCrvene1", &DrawLinesManager::UnistiCrvene1)
        .Add("UnistiZelene1", &DrawLinesManager::UnistiZelene1)
        .Add(kCompletedOpen, &DrawLinesManager::CompletedOpen)
        .Add("Continue", &DrawLinesManager::Continue)
        .Add(kGameOverFunc, &DrawLinesManager::GameOverFunc)
        .Add("Score", &DrawLinesManager::Score)
        .AddRoutine("ScoreCekaj", &DrawLinesManager::ScoreCekaj)
        .Add("ContinueOver", &DrawLinesManager::ContinueOver)
        .Add("gledajVideoZaDupliCoins", &DrawLinesManager::gledajVideoZaDupliCoins)
        .AddRoutine("izbaciPanel", &DrawLinesManager::izbaciPanel)
        .Add(VideoRewards::kOdgledano, &DrawLinesManager::Odgledano)
        .Add("ZoviReklamu", &DrawLinesManager::ZoviReklamu)
        .Add("Restart", &DrawLinesManager::Restart)
        .Add("Quit", &DrawLinesManager::Quit)
        .Add("OpenPause", &DrawLinesManager::OpenPause)
        .Add("PlayButton", &DrawLinesManager::PlayButton)
        .Add("Zvuk", &DrawLinesManager::Zvuk)
        .Add(kOpen3x3, &DrawLinesManager::Open3x3)
        .Add(kOpen4x4, &DrawLinesManager::Open4x4)
        .Add(kOpen5x5, &DrawLinesManager::Open5x5);
    return table;
}
