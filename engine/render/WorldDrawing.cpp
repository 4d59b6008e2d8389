/*
 * Turns the scene into flat, screen-aligned draw items for one camera. Add walks the scene
 * objects, drops those the camera does not take in, and gives each renderer, 3D text or lone
 * collider a group of its own. The helpers fill that group: they project world points to a screen
 * rectangle, note the depth and push the items, or leave the group empty when Project refuses the
 * points. The groups are then sorted and their items appended, those of one group staying together
 * so that a label lies over its own box.
 */
#include "engine/render/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TextMesh.h"

namespace engine {
namespace {

// What one object draws, with its place in the order.
struct Group {
    int sortingOrder = 0;
    // The mean camera depth of the projected points; larger is drawn earlier.
    float distance = 0.f;
    // The object's place in the walk, which settles ties of order and distance. Groups of the same
    // object share it.
    std::size_t index = 0;
    DrawList items;
};

// The screen rectangle around points of the world; none when one lies behind the camera.
template <std::size_t N>
std::optional<Rect> Project(const Camera& camera, const std::array<Vector3, N>& points, float& distance) {
    // The bounds start inside out, so the first point sets all four. A single point gives a
    // rectangle of no size.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, z = 0.f;
    for (const Vector3& p : points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        // One point out of range drops the whole shape: nothing is clipped at the near or far
        // plane. The negated comparison also turns away a NaN depth, which the sorting in Add
        // relies on.
        if (!(s.z >= camera.nearClipPlane()) || s.z > camera.farClipPlane() || !std::isfinite(s.x) || !std::isfinite(s.y))
            return std::nullopt;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
        z += s.z;
    }
    // The mean stands for the whole shape: a box with four corners at depth 4 and four at depth 6
    // sorts at 5.
    distance = z / static_cast<float>(N);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// All eight corners are needed, because for a turned camera or in perspective any of them can be
// the outermost on the screen.
std::array<Vector3, 8> Corners(const Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    return {Vector3{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
            {lo.x, lo.y, hi.z},        {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
}

// The object's own box: its collider's bounds, else a unit cube on its transform.
std::array<Vector3, 8> BoxOf(const GameObject& o) {
    // A disabled collider does not count, so the search goes on to the 2D one and then to the
    // transform.
    if (const auto* c = o.GetComponent<Collider>(); c && c->enabled()) return Corners(c->bounds());
    if (const auto* c = o.GetComponent<Collider2D>(); c && c->enabled()) return Corners(c->bounds());
    std::array<Vector3, 8> out;
    std::size_t i = 0;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) out[i++] = o.transform().TransformPoint({x, y, z});
    return out;
}

DrawItem Item(DrawItem::Kind kind, const GameObject& o, const Rect& rect, const Color& color) {
    DrawItem d;
    d.kind = kind;
    d.object = &o;
    d.rect = rect;
    d.color = color;
    return d;
}

DrawItem Label(const GameObject& o, const Rect& rect, const std::string& text, const Color& color) {
    DrawItem d = Item(DrawItem::Kind::Text, o, rect, color);
    d.text = text;
    d.fontSize = WorldDrawing::kLabelSize;
    d.alignment = TextAnchor::UpperLeft;
    return d;
}

// A picture with pixels of its own, not a blank stand-in.
bool HasPixels(const std::shared_ptr<Texture2D>& t) { return t && t->width() > 0 && t->height() > 0 && !t->isBlank(); }

void AddSprite(const Camera& camera, const SpriteRenderer& r, Group& g) {
    const Sprite* sprite = r.sprite.get();
    if (!sprite) return;
    const GameObject& o = r.gameObject();
    const Rect b = sprite->bounds();
    // Flipping mirrors the corners about the sprite's origin, so an off-centre sprite changes
    // sides: bounds from -1 to 3 become 1 to -3. Project takes minima and maxima, so the swapped
    // order does no harm. The pixels themselves are mirrored later, through the item's flip flags.
    const float sx = r.flipX ? -1.f : 1.f, sy = r.flipY ? -1.f : 1.f;
    const Transform& t = o.transform();
    const std::array<Vector3, 4> corners{t.TransformPoint({b.xMin() * sx, b.yMin() * sy, 0}),
                                         t.TransformPoint({b.xMax() * sx, b.yMin() * sy, 0}),
                                         t.TransformPoint({b.xMin() * sx, b.yMax() * sy, 0}),
                                         t.TransformPoint({b.xMax() * sx, b.yMax() * sy, 0})};
    // For a rotated sprite this is the upright rectangle around the four corners, and the picture
    // is stretched over that.
    const auto rect = Project(camera, corners, g.distance);
    if (!rect) return;
    if (HasPixels(sprite->texture())) {
        DrawItem d = Item(DrawItem::Kind::Picture, o, *rect, r.color);
        d.texture = sprite->texture();
        d.source = sprite->rect();
        d.flipX = r.flipX;
        d.flipY = r.flipY;
        g.items.push_back(std::move(d));
        return;
    }
    g.items.push_back(Item(DrawItem::Kind::Fill, o, *rect, r.color));
    g.items.push_back(Label(o, *rect, sprite->name(), DrawItem::LabelOn(r.color)));
}

// Reads nothing that is special to a kind of mesh, so plain and skinned renderers share it. The
// box comes from BoxOf, that is from a collider or the transform, and not from the geometry.
void AddMesh(const Camera& camera, const Renderer& r, Group& g) {
    const GameObject& o = r.gameObject();
    const auto rect = Project(camera, BoxOf(o), g.distance);
    if (!rect) return;
    const std::shared_ptr<Material>& m = r.sharedMaterial();
    const Color color = m ? m->color : Color::white();
    if (m && HasPixels(m->mainTexture)) {
        const Texture2D& tex = *m->mainTexture;
        DrawItem d = Item(DrawItem::Kind::Picture, o, *rect, color);
        d.texture = m->mainTexture;
        const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
        // Offset and scale are shares of the texture, while the source is in pixels: a 256 x 128
        // texture with offset 0.25 and scale 0.5 on both axes gives x 64, y 32, width 128, height
        // 64.
        d.source = {m->mainTextureOffset.x * w, m->mainTextureOffset.y * h, m->mainTextureScale.x * w,
                    m->mainTextureScale.y * h};
        g.items.push_back(std::move(d));
        return;
    }
    DrawItem edge = Item(DrawItem::Kind::Outline, o, *rect, color);
    edge.width = 2.f;
    g.items.push_back(std::move(edge));
    g.items.push_back(Label(o, *rect, o.name(), color));
}

void AddLine(const Camera& camera, const LineRenderer& r, Group& g) {
    const GameObject& o = r.gameObject();
    const std::vector<Vector3>& points = r.positions();
    const std::size_t n = points.size();
    if (n < 2) return;
    // Four points give three segments, or four in a loop, where (i + 1) % n joins the last point
    // to the first.
    const std::size_t segments = r.loop ? n : n - 1;
    float total = 0.f;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector3 a = r.useWorldSpace ? points[i] : o.transform().TransformPoint(points[i]);
        const Vector3 b = r.useWorldSpace ? points[(i + 1) % n] : o.transform().TransformPoint(points[(i + 1) % n]);
        // Each segment has one width and one colour, those at its start: four segments take f = 0,
        // 0.25, 0.5 and 0.75.
        const float f = static_cast<float>(i) / static_cast<float>(segments);
        const float width = r.startWidth + (r.endWidth - r.startWidth) * f;
        // The width on the screen: the world width seen at the segment's start.
        const std::array<Vector3, 3> ends{a, b, a + camera.transform().up() * width};
        float distance = 0.f;
        // The rectangle is not used; the call checks that both ends and the width point can be
        // projected and gives the depth. A segment that fails is left out alone, and the others
        // are still drawn.
        if (!Project(camera, ends, distance)) continue;
        total += distance;
        const Vector3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
        const Vector3 sw = camera.WorldToScreenPoint(ends[2]);
        DrawItem d = Item(DrawItem::Kind::Line, o, {}, Color::Lerp(r.startColor, r.endColor, f));
        d.from = {sa.x, sa.y};
        d.to = {sb.x, sb.y};
        // The third point lies one line width from the start along the camera's up direction, so
        // its distance on the screen is the width in pixels, whichever way the line runs.
        d.width = Vector2::Distance(d.from, {sw.x, sw.y});
        g.items.push_back(std::move(d));
    }
    g.distance = total / static_cast<float>(segments);
}

void AddTextMesh(const Camera& camera, const TextMesh& t, Group& g) {
    if (t.text.empty()) return;
    const GameObject& o = t.gameObject();
    // A single point projects to a rectangle of no size. ScreenRenderer then does not wrap the
    // text and sets it around that point by its anchor.
    const std::array<Vector3, 1> at{o.transform().position()};
    const auto rect = Project(camera, at, g.distance);
    if (!rect) return;
    DrawItem d = Item(DrawItem::Kind::Text, o, *rect, t.color);
    d.text = t.text;
    d.fontSize = t.fontSize > 0 ? t.fontSize : WorldDrawing::kTextMeshSize;
    d.alignment = t.anchor;
    g.items.push_back(std::move(d));
}

bool HasEnabledCollider(const GameObject& o) {
    for (const Collider* c : o.GetComponents<Collider>())
        if (c->enabled()) return true;
    for (const Collider2D* c : o.GetComponents<Collider2D>())
        if (c->enabled()) return true;
    return false;
}

// Used for objects without a renderer or 3D text, so that trigger zones, walls and the like can
// still be seen.
void AddCollider(const Camera& camera, const GameObject& o, Group& g) {
    const auto rect = Project(camera, BoxOf(o), g.distance);
    if (!rect) return;
    DrawItem edge = Item(DrawItem::Kind::Outline, o, *rect, WorldDrawing::kColliderColor);
    edge.width = 2.f;
    g.items.push_back(std::move(edge));
    g.items.push_back(Label(o, *rect, o.name(), WorldDrawing::kColliderColor));
}

} // namespace

void WorldDrawing::Add(const Camera& camera, DrawList& out) {
    std::vector<Group> groups;
    std::size_t index = 0;
    for (GameObject* o : AllSceneObjects(false)) {
        // Counted before the filter, so the number is the object's place in the walk whatever the
        // camera leaves out.
        ++index;
        // Bit n of the mask stands for layer n: mask 8 has bit 3 set, so layer 3 is drawn and
        // layer 0 is not. The cast makes the shift fill with zeros for a negative mask too.
        if (o->destroyed() || ((static_cast<unsigned>(camera.cullingMask()) >> o->layer()) & 1u) == 0) continue;
        bool drawsSomething = false;
        for (const Renderer* r : o->GetComponents<Renderer>()) {
            // Set before the visibility test, so an object whose renderer is hidden does not show
            // its collider outline in its place.
            drawsSomething = true;
            if (!r->isVisible()) continue;
            Group g;
            g.sortingOrder = r->sortingOrder;
            g.index = index;
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(r))
                AddSprite(camera, *s, g);
            else if (dynamic_cast<const MeshRenderer*>(r) || dynamic_cast<const SkinnedMeshRenderer*>(r))
                AddMesh(camera, *r, g);
            else if (const auto* l = dynamic_cast<const LineRenderer*>(r))
                AddLine(camera, *l, g);
            if (!g.items.empty()) groups.push_back(std::move(g));
        }
        for (const TextMesh* t : o->GetComponents<TextMesh>()) {
            drawsSomething = true;
            // The sorting order stays 0 here and for colliders, so these mix by distance with the
            // renderers of order 0.
            Group g;
            g.index = index;
            AddTextMesh(camera, *t, g);
            if (!g.items.empty()) groups.push_back(std::move(g));
        }
        if (!drawsSomething && HasEnabledCollider(*o)) {
            Group g;
            g.index = index;
            AddCollider(camera, *o, g);
            if (!g.items.empty()) groups.push_back(std::move(g));
        }
    }
    // Farther groups come first so that nearer ones paint over them, but sorting order outranks
    // distance: order 1 at depth 50 still covers order 0 at depth 2. Groups equal in all three
    // keys keep component order, as the sort is stable.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    for (Group& g : groups)
        for (DrawItem& d : g.items) out.push_back(std::move(d));
}

} // namespace engine
