/*
 * Runs a round of the clock game, from laying out the clocks to winning or losing. LoadScene reads
 * a level, places its clocks, picks a random first one and starts a countdown; SuvivalGame fills
 * places of the survival grid instead and starts no countdown. A tap reaches InputControl, which
 * launches the point; the point then reports back by changing currenClock and CountClock and by
 * calling CheckWinGame or LoadGameOver. The clocks are reused children of this object, so spare
 * ones are hidden, not destroyed.
 */
#include "minigames/arcade/clock/LevelControl.h"

#include <algorithm>

#include "base/Currency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "minigames/arcade/clock/ClockControl.h"
#include "minigames/arcade/clock/DataObject.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelData.h"
#include "minigames/arcade/clock/Pont.h"
#include "minigames/arcade/clock/SpawmPoint.h"
#include "minigames/arcade/clock/UiControl.h"

namespace {
constexpr int kTenths = 10;
constexpr int kTenthsPerStar = 20;  // two seconds
constexpr int kMostStars = 3;
constexpr const char* kNoTime = "clock level without a time limit: ";
} // namespace

void LevelControl::Awake() {
    _transform = &transform();
    spawmPoint = GetComponent<SpawmPoint>();
}

// Null when there is no such child or it carries no ClockControl, so callers check the result.
ClockControl* LevelControl::ClockAt(int index) const {
    engine::Transform* child = _transform->GetChild(index);
    return child ? child->gameObject().GetComponent<ClockControl>() : nullptr;
}

// Whole seconds lose their decimal: 99 gives "9.9", 100 gives "10".
std::string LevelControl::TimeText(int tenths) {
    const int whole = tenths / kTenths, part = tenths % kTenths;
    return part == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(part);
}

// The division drops the rest: 45 tenths give 2 stars, 130 give 6, cut to 3, and 5 give 0, raised
// to 1.
int LevelControl::StarsFor(int tenths) { return std::clamp(tenths / kTenthsPerStar, 1, kMostStars); }

void LevelControl::LoadScene() {
    suvival = false;
    Level = gameData->currenLevel;
    if (!GetData()) {
        // Nothing to play: back to the home screen, nothing saved changed.
        if (uiControl) uiControl->LoaHome();
        return;
    }
    // Has to come after GetData, which sets the CountClock that Reset draws from and returns the
    // clocks to rest before one is made active.
    Reset();
    timeGame = TimeLimit();
    StartTimer();
}

int LevelControl::TimeLimit() const {
    const auto& limits = gameData->timeLevel;
    // Level n is at index n - 1; a level outside the list gets 0.
    if (Level < 1 || Level > static_cast<int>(limits.size())) return 0;
    return limits[static_cast<std::size_t>(Level - 1)] * kTenths;
}

bool LevelControl::GetData() {
    const auto clocks = LevelData::Load(Level);
    if (!clocks) return false;
    // A level with a file but no time limit is refused here, since a limit of 0 would end the game
    // at the first tick.
    if (Level > static_cast<int>(gameData->timeLevel.size())) {
        engine::Log::Warning(kNoTime + LevelData::FileOf(Level));
        return false;
    }
    CountClock = CountClockConst = static_cast<int>(clocks->size());
    // Children left from earlier play are used again: with 5 children, a level of 8 clocks adds 3
    // copies, and a level of 3 hides the last 2.
    const int children = _transform->childCount();
    if (children < CountClock)
        InstantiteObject(CountClock - children);
    else
        HideChildrenFrom(CountClock);
    for (int i = 0; i < CountClock; ++i) {
        const LevelData& d = (*clocks)[static_cast<std::size_t>(i)];
        const DataObject place(d.p[0], d.p[1], d.p[2], d.p[3], d.s[0], d.s[1], d.s[2], d.s[3]);
        engine::GameObject& child = _transform->GetChild(i)->gameObject();
        child.SetActive(true);
        child.transform().SetPosition(place.position);
        child.transform().SetLocalScale(place.scale);
        // Gives the clock a new hand and takes off an active look left from earlier play.
        if (ClockControl* c = ClockAt(i)) c->Restart();
    }
    return true;
}

void LevelControl::InstantiteObject(int countObject) {
    if (!clock) return;
    for (int i = 0; i < countObject; ++i) {
        // The copy becomes a child of this object, which is how ClockAt and the layout loops find
        // it.
        engine::GameObject* copy = engine::GameObject::Instantiate(*clock, &gameObject());
        copy->transform().SetLocalPosition({0, 0, 0});
        copy->transform().SetLocalRotation({});
        copy->SetActive(true);
    }
}

void LevelControl::HideChildrenFrom(int index) {
    for (int i = index; i < _transform->childCount(); ++i) _transform->GetChild(i)->gameObject().SetActive(false);
}

void LevelControl::Reset() {
    // The draw stays below CountClock, so CountClock must be set before this runs.
    currenClock = ClockAt(engine::Random::Range(0, CountClock));
    if (point) {
        // The point launches from its own currenClock, so it has to be given the same clock as
        // this object. It stays hidden until the tap.
        point->currenClock = currenClock;
        point->gameObject().SetActive(false);
    }
    if (currenClock) currenClock->StartClock();
}

void LevelControl::StartTimer() {
    // Stops a countdown that is still running; two at once would take off two tenths a step.
    StopCoroutine("UpdateTime");
    StartCoroutine("UpdateTime");
}

// Waits first and counts afterwards, so a limit of 300 tenths shows 29.9 after the first step.
engine::Routine LevelControl::UpdateTime() {
    for (;;) {
        co_await engine::Seconds(kTimerStep);
        timeGame -= 1;
        engine::Text* text = uiControl ? uiControl->uiData.TimeGame : nullptr;
        if (timeGame <= 0) {
            // Hiding the point first keeps it from flying on and reporting the end of the run a
            // second time.
            if (point) point->gameObject().SetActive(false);
            if (text) text->text = "0";
            StopAllCoroutines();
            LoadGameOver();
            co_return;
        }
        if (text) text->text = TimeText(timeGame);
    }
}

void LevelControl::InputControl() {
    // A visible point is still in flight, so the tap is ignored until it lands. Taps also do
    // nothing once LoadGameOver has switched this object off.
    if (!point || point->gameObject().activeSelf() || !gameObject().activeInHierarchy()) return;
    point->gameObject().SetActive(true);
    point->SetPoint();
    if (!suvival || !currenClock || !spawmPoint) return;
    // In survival the clock just left comes back at a free place.
    engine::GameObject& left = currenClock->gameObject();
    // SetPoint has already taken the clock's position and aim and hidden it, so the clock can be
    // shown and moved without disturbing the flight.
    left.SetActive(true);
    // The child's place among its siblings doubles as its index in Points, as in SuvivalGame.
    left.transform().SetPosition(spawmPoint->GetRandomPoint(left.siblingIndex()));
    // Comes after SetPosition because it shifts the clock from where it stands.
    currenClock->RandomSuvival(spawmPoint->deltaCenter, uiControl ? uiControl->backGround : nullptr);
}

void LevelControl::AddScore(int addScore) { score = Currency::Add(score, addScore); }

void LevelControl::CheckWinGame() {
    // CountClock still includes the clock just reached, so 1 means no other is left. With three
    // clocks the first landing leaves 2 and the second leaves 1, which wins.
    if (!suvival && CountClock <= 1) LoadWinGame();
}

void LevelControl::LoadWinGame() {
    // Rated by the time left at this moment; the same number is then added to the collected stars.
    star = StarsFor(timeGame);
    if (uiControl) uiControl->WinGame();
    gameData->star = Currency::Add(gameData->star, star);
}

void LevelControl::LoadGameOver() {
    if (uiControl) uiControl->GameOver();
    if (suvival) SetHighScore();
    // Switching the clocks' parent off hides the whole board and makes InputControl ignore taps.
    gameObject().SetActive(false);
}

void LevelControl::SetHighScore() {
    if (score > gameData->highScore) gameData->highScore = score;
}

void LevelControl::RestartScene() {
    for (int i = 0; i < CountClockConst && i < _transform->childCount(); ++i) {
        // Clocks the point has left were switched off by DestroyClock, so they have to be shown
        // again.
        _transform->GetChild(i)->gameObject().SetActive(true);
        if (ClockControl* c = ClockAt(i)) c->Restart();
    }
    Reset();
    timeGame = TimeLimit();
    CountClock = CountClockConst;
    StartTimer();
}

// Needs the Points list of SpawmPoint to be filled beforehand, since a child without an entry
// there is hidden.
void LevelControl::SuvivalGame() {
    if (!spawmPoint) return;
    const int children = _transform->childCount();
    if (children < spawmPoint->active) InstantiteObject(spawmPoint->active - children);
    for (int i = 0; i < _transform->childCount(); ++i) {
        engine::GameObject& child = _transform->GetChild(i)->gameObject();
        const bool used = i < spawmPoint->active && i < static_cast<int>(spawmPoint->Points.size());
        child.SetActive(used);
        if (!used) continue;
        child.transform().SetPosition(spawmPoint->Points[static_cast<std::size_t>(i)]);
        // Offsets the clock from the grid place set just above, so the order matters.
        if (ClockControl* c = ClockAt(i)) c->RandomSuvival(spawmPoint->deltaCenter, uiControl ? uiControl->backGround : nullptr);
    }
    CountClock = spawmPoint->active;
    // Draws the first clock from the CountClock set above, and makes it active after RandomSuvival
    // has put the clocks to rest.
    Reset();
    suvival = true;
    score = 0;
    // Survival has no countdown, so the time text shows the best score instead.
    if (uiControl && uiControl->uiData.TimeGame) uiControl->uiData.TimeGame->text = std::to_string(gameData->highScore);
}

const engine::MethodTable& LevelControl::Methods() const {
    // StartTimer starts and stops the countdown by name, so the name registered here must match
    // the one used there.
    static const engine::MethodTable table = engine::MethodTable::Of<LevelControl>(Behaviour::Methods())
                                                 .Add("InputControl", &LevelControl::InputControl)
                                                 .AddRoutine("UpdateTime", &LevelControl::UpdateTime);
    return table;
}
