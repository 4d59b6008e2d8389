#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/carousels/SnapStrip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class AudioSource;
class RectTransform;
class ScrollRect;
}

// The snapping strip of ScrollRectSnap1 without drags, moved only by its buttons; each
// move plays the swipe sound, and on every enabling it goes to the page that `kojBroj`
// picks.
//
// Log line: "carousel <object>: no swipe sound" (no Click source or no Swipe clip: the
// move goes on silently).
class ScrollRectSnap2 : public engine::Behaviour {
public:
    static constexpr float kStartSnapSpeed = 0.5f;
    static constexpr float kMoveSnapSpeed = 5.f;

    std::vector<engine::GameObject*> FoodDoleMixer;  // not used by the pages
    static inline std::string KojaNjiva;              // not used by the pages
    std::vector<float> tacke;
    int screens = 1;
    float snapSpeed = 0.f;
    float inertiaCutoffMagnitude = 0.f;  // not used
    float stepSize = 0.f;
    engine::ScrollRect* scroll = nullptr;
    bool akn = false;  // a snap is in progress
    float targetH = 0.f;
    bool snapInH = true;  // not used
    bool LerpV = false;   // not used
    float targetV = 0.f;  // not used
    bool snapInV = true;  // not used
    engine::AudioSource* Click = nullptr;
    std::shared_ptr<engine::AudioClip> Swipe;
    int dragStartNearest = 0;
    engine::GameObject* CountChilds = nullptr;  // not used
    int kojBroj = 0;                            // picks the page shown on enabling
    engine::Vector2 startPos{}, endPos{};       // not used

    void OnEnable() override;
    void Update() override;

    void MoveToNext();
    void MoveToPrevious();
    void SnapBackToSame();
    void GoToThird();
    static int FindNearest(float f, const std::vector<float>& array);

    const engine::MethodTable& Methods() const override;

private:
    void PlaySwipe();
    void Move(SnapStrip::Target target);
    engine::RectTransform* ContentRect() const;
};
