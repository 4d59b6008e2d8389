#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Transform;
}

// A ring of five pages on a scroll view: seven children, page 0 standing before page 1 as
// a copy of page 5 and page 6 after page 5 as a copy of page 1. Dragging, a fast swipe,
// the next and previous buttons and the go-to-page buttons slide the content to a page;
// a slide onto a ghost page is followed by a jump to its real twin. A row of marker icons
// shows the page, and while the ring stands on a ghost page, the marker of its twin.
// The content moves in content units (its anchored position).
class ScrollSnapRect2 : public engine::Behaviour {
public:
    static inline int startingPage = 0;
    static inline int randomStartPos = 0;  // not used
    float fastSwipeThresholdTime = 0.3f;   // seconds
    int fastSwipeThresholdDistance = 100;  // content units
    float decelerationRate = 10.f;
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    std::shared_ptr<engine::Sprite> unselectedPage;
    std::shared_ptr<engine::Sprite> selectedPage;
    engine::Transform* pageSelectionIcons = nullptr;

    // The ring's fixed pages.
    static constexpr int kGhostOfLast = 0;
    static constexpr int kFirst = 1;
    static constexpr int kLast = 5;
    static constexpr int kGhostOfFirst = 6;

    void Start() override;
    void Update() override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    void SetPagePositions();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    int GetNearestPage() const;
    void NextScreen();
    void PreviousScreen();
    // The go-to-page buttons.
    void SpecScreen() { LerpToPage(4); }
    void SpecScreen2() { LerpToPage(3); }
    void SpecScreen3() { LerpToPage(1); }
    void SpecScreen4() { LerpToPage(5); }
    void SpecScreen5() { LerpToPage(2); }
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);
    engine::Routine prebaciPoz();
    engine::Routine prebaciPoz2();
    engine::Routine checkPos();

    // Read by tests and the scene.
    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool sliding() const { return _lerp; }
    bool showPageSelection() const { return _showPageSelection; }
    int selectedMarker() const { return _previousPageSelectionIndex; }
    const std::vector<engine::Vector2>& pagePositions() const { return _pagePositions; }

    const engine::MethodTable& Methods() const override;

private:
    engine::Vector2 ContentPosition() const;
    void PlaceContent(engine::Vector2 p);
    static int Clamp(int index, int count);

    int _fastSwipeThresholdMaxLimit = 0;
    engine::ScrollRect* _scrollRectComponent = nullptr;
    engine::RectTransform* _scrollRectRect = nullptr;
    engine::RectTransform* _container = nullptr;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vector2 _lerpTo{};
    std::vector<engine::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0.f;
    engine::Vector2 _startPosition{};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<engine::Image*> _pageSelectionImages;
};
