/*
 * Computes a UI element's rectangle from its parent's, both in local units and on the screen.
 * Sizes are not cached: rect() climbs the parents on each call, and Place() climbs them again for
 * the screen origin and scale. The anchored position is not stored either but derived from the
 * Transform, so setters that alter size, anchors or pivot go through ChangeKeepingPlacement to
 * write the positions back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
using Kept = std::vector<std::pair<RectTransform*, Vector2>>;

// Stops at a child without a RectTransform: whatever lies below it has no parent rectangle there,
// so its placement does not depend on the sizes above.
void CollectInside(const GameObject& o, Kept& out) {
    for (const auto& child : o.children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) {
            out.emplace_back(rt, rt->anchoredPosition());
            CollectInside(*child, out);
        }
    }
}

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

bool RectTransform::isRootCanvas() const {
    if (!gameObject().GetComponent<Canvas>()) return false;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// A root canvas gets nullptr even when its parent has a rectangle, which ends the climb in rect()
// and Place().
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    if (!p || isRootCanvas()) return nullptr;
    return p->GetComponent<RectTransform>();
}

Rect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    // Without a parent rectangle the anchors contribute nothing and the size is sizeDelta alone.
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 100 + 20 =
    // 120, and a pivot of 0.5 puts x at -60.
    const Vector2 ps = p ? p->rect().size() : Vector2{};
    const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Rect pr = p->rect();
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector2 ref = AnchorReference();
    // Depth is not part of the 2D placement and is carried over unchanged.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, {1.f - pivot_.x, 1.f - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // With size 100, pivot 0.5 and position 0 the corners are at -50 and 50. Setting the lower one
    // to -30 gives an offset of 20, size 80 and position 10, so the upper corner stays at 10 + 40
    // = 50.
    const Vector2 offset = v - offsetMin();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position + Mul(offset, {1.f - pivot_.x, 1.f - pivot_.y}));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    // Growing by the offset pushes the lower corner back by the pivot's share, so the position
    // moves by that share to hold it still.
    SetAnchoredPosition(position + Mul(offset, pivot_));
}

// The anchored positions must be read before the change, since they are derived from anchor
// references that the change moves, here and in the elements inside.
void RectTransform::ChangeKeepingPlacement(const std::function<void()>& change) {
    Kept kept;
    kept.emplace_back(this, anchoredPosition());
    CollectInside(gameObject(), kept);
    change();
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Skips walking the whole subtree when nothing would change.
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeKeepingPlacement([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeKeepingPlacement([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeKeepingPlacement([&] { sizeDelta_ = v; });
}

// Solves the size formula for sizeDelta: to be 150 wide in a parent of 200 with anchors 0 and 1,
// the delta is -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* p = parentRect();
    const Vector2 ps = p ? p->rect().size() : Vector2{};
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

RectTransform::Placement RectTransform::Place() const {
    // A root canvas ignores its own Transform position and scale: its pivot lies at the pivot's
    // fraction of its size, at one pixel per unit.
    if (isRootCanvas()) {
        const Rect r = rect();
        return {{-r.x, -r.y}, {1.f, 1.f}};  // its lower left corner at the screen's
    }
    const Vector3 lp = transform().localPosition();
    const Vector3 ls = transform().localScale();
    if (const RectTransform* p = parentRect()) {
        const Placement pp = p->Place();
        // The local position is in the parent's units, so it is multiplied by the parent's scale
        // but not by this element's own.
        return {pp.origin + Mul(pp.scale, {lp.x, lp.y}), Mul(pp.scale, {ls.x, ls.y})};
    }
    const Vector3 wp = transform().position();
    const Vector3 s = transform().lossyScale();
    return {{wp.x, wp.y}, {s.x, s.y}};
}

Vector2 RectTransform::WorldScale() const { return Place().scale; }

Vector2 RectTransform::ParentScale() const {
    if (isRootCanvas()) return {1.f, 1.f};
    if (const RectTransform* p = parentRect()) return p->WorldScale();
    const GameObject* parent = gameObject().parent();
    if (!parent) return {1.f, 1.f};
    const Vector3 s = parent->transform().lossyScale();
    return {s.x, s.y};
}

Rect RectTransform::WorldRect() const {
    const Rect r = rect();
    const Placement pl = Place();
    const float x0 = pl.origin.x + r.xMin() * pl.scale.x, x1 = pl.origin.x + r.xMax() * pl.scale.x;
    const float y0 = pl.origin.y + r.yMin() * pl.scale.y, y1 = pl.origin.y + r.yMax() * pl.scale.y;
    // A negative scale swaps the corners. With the pivot at 100, scale -2 and local x from -10 to
    // 30, the ends are 120 and 40, giving x = 40 and width 80.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

} // namespace engine
