/*
 * Slides a scroll view's content from page to page and keeps a row of marker icons in step. Start
 * measures the pages and sets up the state the other methods rely on. Buttons and fast swipes go
 * through NextScreen and PreviousScreen, other drag releases through GetNearestPage; both lead to
 * LerpToPage, which only sets the goal, and Update then moves the content frame by frame.
 * _currentPage names the goal page as soon as a slide begins, and the routines read it or replace
 * it through SetPage.
 */
#include "core/carousels/ScrollSnapRect2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
constexpr const char* kPrebaciPoz = "prebaciPoz";
constexpr const char* kPrebaciPoz2 = "prebaciPoz2";
constexpr const char* kCheckPos = "checkPos";
constexpr const char* kNextScreen = "NextScreen";
constexpr const char* kPreviousScreen = "PreviousScreen";
constexpr float kGhostJumpDelay = 0.22f;
constexpr float kSettleDelay = 0.05f;
constexpr float kSlowGhostJumpDelay = 0.15f;
constexpr float kArrivedSquared = 0.25f;  // closer than half a unit
}

// The order matters: SetPagePositions needs the page count and direction, SetPage needs the
// positions, and SetPageSelection needs the icons from InitPageSelection and the current page from
// SetPage.
void ScrollSnapRect2::Start() {
    _scrollRectComponent = GetComponent<engine::ScrollRect>();
    _scrollRectRect = &engine::RectTransform::Of(gameObject());
    _container = _scrollRectComponent ? _scrollRectComponent->content : nullptr;
    _pageCount = _container ? _container->gameObject().transform().childCount() : 0;
    // Vertical only when the scroll view allows vertical and not horizontal movement; both,
    // neither or no scroll view count as horizontal.
    _horizontal = !(_scrollRectComponent && _scrollRectComponent->vertical && !_scrollRectComponent->horizontal);
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    // By name: a button that outlives the carousel finds no receiver rather than a dead one.
    if (nextButton)
        if (auto* b = nextButton->GetComponent<engine::Button>()) b->onClick.AddListener(&gameObject(), kNextScreen);
    if (prevButton)
        if (auto* b = prevButton->GetComponent<engine::Button>()) b->onClick.AddListener(&gameObject(), kPreviousScreen);
}

// Lays the pages out around the content's centre. With 800-unit pages and seven children, c is
// 5600 and offset 400, so page 0 lies at -2400, page 3 at 0 and page 6 at 2400.
void ScrollSnapRect2::SetPagePositions() {
    _pagePositions.clear();
    if (!_container) return;
    const engine::Rect view = _scrollRectRect->rect();
    const int size = static_cast<int>(_horizontal ? view.width : view.height);
    const int offset = size / 2;
    const int c = size * _pageCount;
    _fastSwipeThresholdMaxLimit = size;
    const engine::Vector2 contentSize = _horizontal ? engine::Vector2{static_cast<float>(c), 0.f}
                                                    : engine::Vector2{0.f, static_cast<float>(c)};
    _container->SetSizeDelta(contentSize);
    _container->SetAnchoredPosition({static_cast<float>(static_cast<int>(contentSize.x) / 2),
                                     static_cast<float>(static_cast<int>(contentSize.y) / 2)});
    engine::Transform& pages = _container->gameObject().transform();
    for (int i = 0; i < _pageCount; ++i) {
        const float along = static_cast<float>(i * size - c / 2 + offset);
        const engine::Vector2 p = _horizontal ? engine::Vector2{along, 0.f} : engine::Vector2{0.f, -along};
        engine::RectTransform::Of(pages.GetChild(i)->gameObject()).SetAnchoredPosition(p);
        // The content moves opposite to a page to bring it into view: page 0 at -2400 is shown
        // with the content at 2400.
        _pagePositions.push_back(-p);
    }
}

// With no pages the upper bound would be -1, below the lower one, which std::clamp does not allow.
// The result is then 0, so callers still compare it with the size of the position list.
int ScrollSnapRect2::Clamp(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

engine::Vector2 ScrollSnapRect2::ContentPosition() const { return _container ? _container->anchoredPosition() : engine::Vector2{}; }

void ScrollSnapRect2::PlaceContent(engine::Vector2 p) {
    if (_container) _container->SetAnchoredPosition(p);
}

void ScrollSnapRect2::SetPage(int aPageIndex) {
    aPageIndex = Clamp(aPageIndex, _pageCount);
    if (static_cast<std::size_t>(aPageIndex) < _pagePositions.size()) PlaceContent(_pagePositions[static_cast<std::size_t>(aPageIndex)]);
    _currentPage = aPageIndex;
}

// _currentPage changes here and not on arrival, so two quick presses of next from page 1 aim at
// page 2 and then at page 3.
void ScrollSnapRect2::LerpToPage(int aPageIndex) {
    aPageIndex = Clamp(aPageIndex, _pageCount);
    if (static_cast<std::size_t>(aPageIndex) >= _pagePositions.size()) return;  // no pages
    _lerpTo = _pagePositions[static_cast<std::size_t>(aPageIndex)];
    _lerp = true;
    _currentPage = aPageIndex;
}

// Squared distances give the same order as real ones without a square root. A tie goes to the
// lower index, and without positions the current page is returned.
int ScrollSnapRect2::GetNearestPage() const {
    const engine::Vector2 at = ContentPosition();
    int nearest = _currentPage;
    float best = 0.f;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        const float d = (_pagePositions[i] - at).sqrMagnitude();
        if (i == 0 || d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect2::Update() {
    if (!_lerp) return;
    // The step is a share of the remaining gap: at rate 10 and a 0.02 s frame, 100 units shrink to
    // 80. The cap at 1 keeps a long frame from overshooting.
    const float t = std::min(decelerationRate * engine::Time::deltaTime(), 1.f);
    const engine::Vector2 at = ContentPosition();
    PlaceContent(at + (_lerpTo - at) * t);
    if ((ContentPosition() - _lerpTo).sqrMagnitude() < kArrivedSquared) {
        PlaceContent(_lerpTo);
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect2::OnBeginDrag(const engine::PointerEvent&) {
    // Ends a running slide so that Update does not pull the content against the drag.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect2::OnDrag(const engine::PointerEvent&) {
    // The first drag event after OnBeginDrag records where and when the swipe starts, in unscaled
    // time so that the game's time scale does not affect it.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = engine::Time::unscaledTime();
        _startPosition = ContentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect2::OnEndDrag(const engine::PointerEvent&) {
    const engine::Vector2 at = ContentPosition();
    // Positive means towards higher pages in both layouts: content moving left when horizontal, up
    // when vertical.
    const float d = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const float moved = d < 0 ? -d : d;
    // With the defaults, 200 units in 0.2 s on an 800-unit page is a fast swipe; 80 units, or 200
    // units in 0.5 s, is not.
    if (engine::Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime &&
        moved > static_cast<float>(fastSwipeThresholdDistance) && moved < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        if (d > 0)
            NextScreen();
        else
            PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
        StartCoroutine(kCheckPos);
    }
    _dragging = false;
}

// Page 6 matches neither branch, so a press while it is the current page does nothing;
// PreviousScreen treats page 0 the same way.
void ScrollSnapRect2::NextScreen() {
    if (_currentPage < kLast) {
        LerpToPage(_currentPage + 1);
    } else if (_currentPage == kLast) {
        LerpToPage(kGhostOfFirst);
        StartCoroutine(kPrebaciPoz);
    }
}

void ScrollSnapRect2::PreviousScreen() {
    if (_currentPage > kFirst) {
        LerpToPage(_currentPage - 1);
    } else if (_currentPage == kFirst) {
        LerpToPage(kGhostOfLast);
        StartCoroutine(kPrebaciPoz2);
    }
}

engine::Routine ScrollSnapRect2::prebaciPoz() {
    if (_showPageSelection) SetPageSelection(kFirst);
    co_await engine::Seconds(kGhostJumpDelay);
    SetPage(kFirst);
}

engine::Routine ScrollSnapRect2::prebaciPoz2() {
    if (_showPageSelection) SetPageSelection(kLast);
    co_await engine::Seconds(kGhostJumpDelay);
    SetPage(kLast);
}

// _currentPage is read after the wait, so a page chosen within those 0.05 s counts instead of the
// one the drag settled on.
engine::Routine ScrollSnapRect2::checkPos() {
    co_await engine::Seconds(kSettleDelay);
    if (_currentPage == kGhostOfFirst && _showPageSelection) {
        SetPageSelection(kFirst);
        co_await engine::Seconds(kSlowGhostJumpDelay);
        SetPage(kFirst);
    }
    if (_currentPage == kGhostOfLast && _showPageSelection) {
        SetPageSelection(kLast);
        co_await engine::Seconds(kSlowGhostJumpDelay);
        SetPage(kLast);
    }
}

void ScrollSnapRect2::InitPageSelection() {
    // One icon per child is needed, ghosts included, so a seven-page ring wants seven icons;
    // otherwise the markers stay off.
    _showPageSelection = unselectedPage && selectedPage && pageSelectionIcons &&
                         pageSelectionIcons->childCount() == _pageCount;
    if (!_showPageSelection) return;
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    // An icon without an Image should keep its place in the list as null, so that indices still
    // match pages; SetPageSelection skips nulls.
    for (int i = 0; i < pageSelectionIcons->childCount(); ++i)
        _pageSelectionImages.push_back(pageSelectionIcons->GetChild(i)->gameObject().GetComponent<engine::Image>());
}

void ScrollSnapRect2::SetPageSelection(int aPageIndex) {
    if (!_showPageSelection || aPageIndex == _previousPageSelectionIndex) return;
    const auto mark = [this](int index, const std::shared_ptr<engine::Sprite>& look) {
        if (index < 0 || static_cast<std::size_t>(index) >= _pageSelectionImages.size()) return;
        engine::Image* image = _pageSelectionImages[static_cast<std::size_t>(index)];
        if (!image) return;
        image->sprite = look;
        image->spriteName = look->name();
        image->SetNativeSize();
    };
    mark(_previousPageSelectionIndex, unselectedPage);
    mark(aPageIndex, selectedPage);
    // Stored before the nested calls below, because it ends their recursion: on page 6 the nested
    // call marks page 1, and its own nested call finds 1 already marked and returns.
    _previousPageSelectionIndex = aPageIndex;
    if (_currentPage == kGhostOfFirst) SetPageSelection(kFirst);
    if (_currentPage == kGhostOfLast) SetPageSelection(kLast);
}

const engine::MethodTable& ScrollSnapRect2::Methods() const {
    // Built once, on the first call, and shared by all instances. The PozStr names are second
    // names for the SpecScreen methods, and the constants are the ones passed to StartCoroutine
    // and AddListener, so both sides stay in step.
    static const engine::MethodTable table = engine::MethodTable::Of<ScrollSnapRect2>(Behaviour::Methods())
                                                 .Add(kNextScreen, &ScrollSnapRect2::NextScreen)
                                                 .Add(kPreviousScreen, &ScrollSnapRect2::PreviousScreen)
                                                 .Add("SpecScreen", &ScrollSnapRect2::SpecScreen)
                                                 .Add("SpecScreen2", &ScrollSnapRect2::SpecScreen2)
                                                 .Add("SpecScreen3", &ScrollSnapRect2::SpecScreen3)
                                                 .Add("SpecScreen4", &ScrollSnapRect2::SpecScreen4)
                                                 .Add("SpecScreen5", &ScrollSnapRect2::SpecScreen5)
                                                 .Add("PozStr", &ScrollSnapRect2::SpecScreen)
                                                 .Add("PozStr2", &ScrollSnapRect2::SpecScreen2)
                                                 .Add("PozStr3", &ScrollSnapRect2::SpecScreen3)
                                                 .Add("PozStr4", &ScrollSnapRect2::SpecScreen4)
                                                 .Add("PozStr5", &ScrollSnapRect2::SpecScreen5)
                                                 .AddRoutine(kPrebaciPoz, &ScrollSnapRect2::prebaciPoz)
                                                 .AddRoutine(kPrebaciPoz2, &ScrollSnapRect2::prebaciPoz2)
                                                 .AddRoutine(kCheckPos, &ScrollSnapRect2::checkPos);
    return table;
}
