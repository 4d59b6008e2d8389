/*
 * Pointer drags and leftover velocity both end up as a new anchored position for the content.
 * GetBounds measures view and content on the screen, Offset says how far the content is out of
 * bounds, and dividing by the parent's scale turns those pixels into anchored units. The drag
 * handlers place the content directly, while LateUpdate measures the drag's speed, moves the
 * released content by spring or inertia and reports a changed normalized position. The position
 * and normalized value LateUpdate stores at its end are what its next run compares with.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A scale near zero gives 0 instead of an infinite or undefined quotient, so a collapsed parent
// leaves the content where it is.
float Div(float a, float b) { return std::fabs(b) < 1e-6f ? 0.f : a / b; }
Vector2 Div(Vector2 a, Vector2 b) { return {Div(a.x, b.x), Div(a.y, b.y)}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// How far content pulled `over` past an edge of a view `viewSize` long actually goes: a
// little less each further pixel, never more than the view's length.
float RubberDelta(float over, float viewSize) {
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign of `over`
    // is kept.
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0.f ? -1.f : 1.f);
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds;
// `speed` carries over between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.f) == (out > target)) {  // never overshoot
        out = target;
        speed = 0.f;
    }
    return out;
}
} // namespace

// The field is dereferenced only when it differs from the pointer last seen; after that the weak
// pointer answers for it. A newly assigned element must therefore still exist at the first call
// after the assignment.
RectTransform* ScrollRect::Live(RectTransform* field, Watch& watch) {
    if (field != watch.seen) {
        watch.seen = field;
        watch.alive = field ? std::weak_ptr<int>(field->gameObject().lifetime()) : std::weak_ptr<int>();
    }
    return field && !watch.alive.expired() ? field : nullptr;
}

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

// Without a previous frame the first LateUpdate neither derives a velocity nor raises the event;
// it only records where the content stands.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInstantiated(const CloneMap& map) {
    content = content ? map.Map(content) : nullptr;
    viewport = viewport ? map.Map(viewport) : nullptr;
    onValueChanged.Remap(map);
}

bool ScrollRect::GetBounds(Bounds& out) const {
    const RectTransform* live = LiveContent();
    const RectTransform* vp = LiveViewport();
    const RectTransform* view = vp ? vp : gameObject().GetComponent<RectTransform>();
    if (!view || !live) return false;
    out.view = view->WorldRect();
    Rect c = live->WorldRect();
    const Vector2 pivot = live->pivot();
    // Content 60 wide in a view of 100 with pivot 0.5 moves 20 to the left and becomes 100 wide.
    // The later code can thus rely on content being no smaller than the view.
    if (c.width < out.view.width) {
        c.x -= (out.view.width - c.width) * pivot.x;
        c.width = out.view.width;
    }
    if (c.height < out.view.height) {
        c.y -= (out.view.height - c.height) * pivot.y;
        c.height = out.view.height;
    }
    out.content = c;
    return true;
}

Vector2 ScrollRect::Offset(const Bounds& b, Vector2 delta) const {
    Vector2 off{};
    if (movementType == MovementType::Unrestricted) return off;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float cmin = Min(b.content, axis) + At(delta, axis), cmax = cmin + Size(b.content, axis);
        const float vmin = Min(b.view, axis), vmax = vmin + Size(b.view, axis);
        // Both gaps cannot occur at once, since GetBounds makes the content at least as long as
        // the view. A left edge at 30 in a view starting at 0 gives -30, the move that closes the
        // gap.
        if (cmin > vmin)
            At(off, axis) = vmin - cmin;
        else if (cmax < vmax)
            At(off, axis) = vmax - cmax;
    }
    return off;
}

float ScrollRect::NormalizedAxis(int axis) const {
    Bounds b;
    if (!GetBounds(b)) return 0.f;
    const float hidden = Size(b.content, axis) - Size(b.view, axis);
    const float fromStart = Min(b.view, axis) - Min(b.content, axis);
    // With nothing hidden there is no range to divide by, so the result is 1 when the content lies
    // before the view's start and 0 otherwise. Otherwise, content 300 long starting at -50 in a
    // view of 100 at 0 gives 50 / 200 = 0.25.
    if (hidden <= 0.0001f) return fromStart > 0.0001f ? 1.f : 0.f;
    return fromStart / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* live = LiveContent();
    Bounds b;
    if (!GetBounds(b) || std::isnan(value)) return;
    const float hidden = Size(b.content, axis) - Size(b.view, axis);
    // The screen distance from the content's present start to the wanted one. For the same content
    // of 300 at -50, a value of 1 wants the start at -200 and gives -150.
    const float offset = Min(b.view, axis) - value * hidden - Min(b.content, axis);
    Vector2 pos = live->anchoredPosition();
    At(pos, axis) += Div(offset, At(live->ParentScale(), axis));
    live->SetAnchoredPosition(pos);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* live = LiveContent();
    if (!live) return;
    const Vector2 cur = live->anchoredPosition();
    if (!horizontal) anchored.x = cur.x;
    if (!vertical) anchored.y = cur.y;
    if (anchored != cur) live->SetAnchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    const RectTransform* live = LiveContent();
    if (!live) return;
    dragging_ = true;
    velocity_ = {};
    contentStart_ = live->anchoredPosition();
    // Measuring from the press position counts the way the pointer went before the drag began.
    pointerStart_ = e.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const RectTransform* live = LiveContent();
    if (!dragging_ || !live) return;
    const Vector2 ps = live->ParentScale();
    // The position is worked out from the drag's start, not from the last event, so limits applied
    // to one event do not add up over the drag.
    Vector2 pos = contentStart_ + Div(e.position - pointerStart_, ps);
    if (!horizontal) pos.x = live->anchoredPosition().x;
    if (!vertical) pos.y = live->anchoredPosition().y;
    Bounds b;
    if (GetBounds(b)) {
        const Vector2 off = Offset(b, Mul(pos - live->anchoredPosition(), ps));
        // This puts the content back at the edge in full, which is all a clamped view needs. An
        // elastic one then gets the damped part of the pull back: 100 pixels too far in a view of
        // 100 ends about 35.5 past the edge.
        pos += Div(off, ps);
        if (movementType == MovementType::Elastic) {
            for (int axis = 0; axis < 2; ++axis)
                if (At(off, axis) != 0.f)
                    At(pos, axis) -= Div(RubberDelta(At(off, axis), Size(b.view, axis)), At(ps, axis));
        }
    }
    MoveContentTo(pos);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    const RectTransform* live = LiveContent();
    if (!live) return;
    const float dt = Time::unscaledDeltaTime();
    if (!horizontal) velocity_.x = 0.f;
    if (!vertical) velocity_.y = 0.f;
    Bounds b;
    const bool bounded = GetBounds(b);
    const Vector2 ps = live->ParentScale();
    const Vector2 off = bounded ? Div(Offset(b, {}), ps) : Vector2{};

    // During a drag OnDrag owns the position, so spring and inertia wait for the release. A frame
    // of no length moves nothing.
    if (!dragging_ && dt > 0.f && (off != Vector2{} || velocity_ != Vector2{})) {
        const Vector2 start = live->anchoredPosition();
        Vector2 pos = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            float& p = At(pos, axis);
            const float o = At(off, axis);
            if (movementType == MovementType::Elastic && o != 0.f) {
                const float target = p + o;
                p = SmoothDamp(p, target, v, elasticity, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                // The spring only approaches its target, so a slow, close content is set exactly
                // on it; otherwise a tiny offset would keep this branch running.
                if (v == 0.f && std::fabs(target - p) < 0.01f) p = target;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                p += v * dt;
            } else {
                v = 0.f;
            }
        }
        // The offset is taken for the move about to be made, so the content is stopped at the edge
        // before it is placed.
        if (movementType == MovementType::Clamped && bounded) pos += Div(Offset(b, Mul(pos - start, ps)), ps);
        MoveContentTo(pos);
    }

    if (dragging_ && hasPrev_ && dt > 0.f) {
        if (inertia) {
            const Vector2 now = (live->anchoredPosition() - prevPosition_) / dt;
            // Blending smooths out jerky pointer steps: a frame of 0.02 seconds moves the velocity
            // a fifth of the way to the newest speed. What remains at release drives the inertia
            // above.
            velocity_ = Vector2::Lerp(velocity_, now, dt * 10.f);
        } else {
            velocity_ = {};
        }
    }

    // Read after the movement, so drags, inertia and positions set from outside since the last
    // frame are reported together, once.
    const Vector2 normalized = normalizedPosition();
    if (hasPrev_ && normalized != prevNormalized_) onValueChanged.Invoke(normalized);
    prevNormalized_ = normalized;
    prevPosition_ = live->anchoredPosition();
    hasPrev_ = true;
}

} // namespace engine
