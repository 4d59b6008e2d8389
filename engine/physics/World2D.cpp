#include "engine/physics/World2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/time/Time.h"

namespace engine {

// A collider's shape in a body's own frame, as Box2D holds it.
struct LocalShape2D {
    bool circle = false;
    bool pushes = true;  // false: no area, so it only takes part in overlaps
    b2Vec2 centre{0, 0};
    float radius = 0;
    std::vector<b2Vec2> points;  // convex, counter-clockwise, 3 to 8 of them
};

// What the world keeps of one collider.
struct World2DProxy {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the body it is part of, if any
    b2Body* ownBody = nullptr;         // otherwise its own static body
    b2Fixture* fixture = nullptr;      // while it takes part
    LocalShape2D built;
    // What `built` depends on when the collider is on its body's own object and turned
    // about z only: its scale.
    engine::Vector3 builtScale{};
    bool builtFlat = false;
    // The transform stamp, settings and body set that the fixture was last checked against.
    std::uint64_t syncedStamp = 0;
    std::uint64_t syncedVersion = 0;
    std::uint64_t syncedEpoch = 0;
    bool synced = false;
    // The world outline used for overlaps (made when needed), and the transform stamp and
    // settings it goes with.
    std::optional<Shape2D> shape;
    std::uint64_t shapeStamp = 0;
    std::uint64_t shapeVersion = 0;
    bool dynamicSeen = false;
    bool wasActive = false;
    bool dirty = false;  // its outline or its kind of contact changed in this step
    std::uint64_t stampNow = 0;  // its transform's stamp in this step, after the write-back
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Points of an outline closer than this are one point (as Box2D welds them).
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;
// Outlines closer than this compare equal (no new shape is made for them).
constexpr float kSameShape = 1e-5f;
// Overlap queries reach a little beyond the outline, as Shape2D's touching does.
constexpr float kQueryMargin = 1e-4f;

World2DProxy* ProxyOf(b2Fixture* f) { return reinterpret_cast<World2DProxy*>(f->GetUserData().pointer); }

// Pairs that neither touch nor push: parts of one object, or of an object and its
// descendants, and layers set apart.
bool MayMeet(const GameObject& a, const GameObject& b) {
    if (a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform())) return false;
    return !Physics2D::GetIgnoreLayerCollision(a.layer(), b.layer());
}

class Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return MayMeet(ProxyOf(a)->collider->gameObject(), ProxyOf(b)->collider->gameObject());
    }
};

class Query : public b2QueryCallback {
public:
    std::vector<World2DProxy*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(ProxyOf(fixture));
        return true;
    }
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct State {
    std::unique_ptr<b2World> world;
    Filter filter;
    std::vector<std::unique_ptr<World2DProxy>> proxies;  // creation order
    std::vector<Rigidbody2D*> bodies;                     // creation order
    std::uint64_t epoch = 1;                              // counts the bodies added and removed
    std::map<PairKey, std::pair<World2DProxy*, World2DProxy*>> overlaps;
    std::vector<World2D::Touch> touching;
    Query query;
    std::vector<std::pair<World2DProxy*, World2DProxy*>> solid;
};

// Kept for the whole run: colliders destroyed while the program ends still report here.
State& state() {
    static State* s = new State;
    return *s;
}

b2World& World() {
    State& s = state();
    if (!s.world) {
        s.world = std::make_unique<b2World>(b2Vec2(0, 0));
        s.world->SetContactFilter(&s.filter);
    }
    return *s.world;
}

b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

struct Pose {
    b2Vec2 p;
    float angle;
};

// Where a transform puts a body: its world x and y, and its turn about z.
Pose PoseOf(const Transform& t) {
    const Vector3 at = t.position();
    const Vector3 x = t.rotation() * Vector3::right();
    return {{at.x, at.y}, std::atan2(x.y, x.x)};
}

// Whether the transform's x and y axes lie in the x-y plane (no tilt out of it).
bool TurnedAboutZOnly(const Transform& t) {
    const Quaternion q = t.rotation();
    return std::fabs((q * Vector3::right()).z) < kSameShape && std::fabs((q * Vector3::up()).z) < kSameShape;
}

b2Vec2 ToLocal(const Pose& pose, const Vector2& world) {
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    const float dx = world.x - pose.p.x, dy = world.y - pose.p.y;
    return {c * dx + s * dy, -s * dx + c * dy};
}

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise, without repeated or collinear points.
std::vector<b2Vec2> Hull(std::vector<b2Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : pts)
        if (std::none_of(welded.begin(), welded.end(), [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < kWeld * kWeld; }))
            welded.push_back(p);
    if (welded.size() < 3) return welded;
    std::vector<b2Vec2> hull(2 * welded.size());
    std::size_t k = 0;
    for (const b2Vec2& p : welded) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = welded.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
        hull[k++] = welded[i];
    }
    hull.resize(k - 1);
    return hull;
}

float Area(const std::vector<b2Vec2>& hull) {
    float twice = 0;
    for (std::size_t i = 0; i < hull.size(); ++i) twice += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    return 0.5f * twice;
}

LocalShape2D LocalShape(const Shape2D& world, const Pose& pose) {
    LocalShape2D out;
    if (world.kind() == Shape2D::Kind::Circle) {
        const Bounds b = world.bounds();
        out.circle = true;
        out.centre = ToLocal(pose, {b.center.x, b.center.y});
        out.radius = b.extents.x;
        return out;
    }
    std::vector<b2Vec2> local;
    local.reserve(world.corners().size());
    for (const Vector2& c : world.corners()) local.push_back(ToLocal(pose, c));
    std::vector<b2Vec2> hull = Hull(local);
    if (hull.size() > b2_maxPolygonVertices) {
        // A box around the corners.
        b2Vec2 lo = hull.front(), hi = hull.front();
        for (const b2Vec2& p : hull) {
            lo = b2Min(lo, p);
            hi = b2Max(hi, p);
        }
        hull = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    }
    if (hull.size() < 3 || Area(hull) < kMinArea) {
        // No area: a small circle around the corners, for finding overlaps only.
        b2Vec2 lo = local.empty() ? b2Vec2(0, 0) : local.front(), hi = lo;
        for (const b2Vec2& p : local) {
            lo = b2Min(lo, p);
            hi = b2Max(hi, p);
        }
        out.circle = true;
        out.pushes = false;
        out.centre = 0.5f * (lo + hi);
        out.radius = 0.5f * (hi - lo).Length();
        return out;
    }
    out.points = std::move(hull);
    return out;
}

bool Near(const b2Vec2& a, const b2Vec2& b) { return std::fabs(a.x - b.x) <= kSameShape && std::fabs(a.y - b.y) <= kSameShape; }

bool Same(const LocalShape2D& a, const LocalShape2D& b) {
    if (a.circle != b.circle || a.pushes != b.pushes || a.points.size() != b.points.size()) return false;
    if (a.circle) return Near(a.centre, b.centre) && std::fabs(a.radius - b.radius) <= kSameShape;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (!Near(a.points[i], b.points[i])) return false;
    return true;
}

bool IsDynamic(const World2DProxy& p) {
    return p.rigidbody && p.rigidbody->bodyType() == RigidbodyType2D::Dynamic;
}

bool Shown(const Component& c) {
    const GameObject& o = c.gameObject();
    return o.activeInHierarchy() && !o.destroyed() && !c.beingDestroyed();
}

void DropFixture(World2DProxy& p) {
    if (!p.fixture) return;
    p.fixture->GetBody()->DestroyFixture(p.fixture);
    p.fixture = nullptr;
}

void BuildFixture(World2DProxy& p, b2Body* body, const LocalShape2D& shape) {
    const Collider2D& c = *p.collider;
    b2FixtureDef def;
    def.density = 1.f;
    def.friction = c.sharedMaterial().friction;
    def.restitution = c.sharedMaterial().bounciness;
    def.isSensor = c.isTrigger() || !shape.pushes;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&p);
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (shape.circle) {
        circle.m_p = shape.centre;
        circle.m_radius = shape.radius;
        def.shape = &circle;
    } else {
        polygon.Set(shape.points.data(), static_cast<int32>(shape.points.size()));
        def.shape = &polygon;
    }
    p.fixture = body->CreateFixture(&def);
    p.built = shape;
}

} // namespace

// ---- the registry ---------------------------------------------------------------------

void World2D::Add(Collider2D& collider) {
    auto proxy = std::make_unique<World2DProxy>();
    proxy->collider = &collider;
    collider.proxy_ = proxy.get();
    state().proxies.push_back(std::move(proxy));
}

void World2D::Remove(Collider2D& collider) {
    State& s = state();
    World2DProxy* p = collider.proxy_;
    if (!p) return;
    collider.proxy_ = nullptr;
    if (s.world) {
        DropFixture(*p);
        if (p->ownBody) s.world->DestroyBody(p->ownBody);
    }
    if (p->rigidbody) p->rigidbody->massStale_ = true;
    std::erase_if(s.overlaps, [&](const auto& e) { return e.second.first == p || e.second.second == p; });
    std::erase_if(s.touching, [&](const Touch& t) { return t.a == &collider || t.b == &collider; });
    std::erase_if(s.proxies, [&](const std::unique_ptr<World2DProxy>& q) { return q.get() == p; });
}

void World2D::Add(Rigidbody2D& body) {
    state().bodies.push_back(&body);
    ++state().epoch;
}

void World2D::Remove(Rigidbody2D& body) {
    State& s = state();
    for (auto& p : s.proxies)
        if (p->rigidbody == &body) {
            p->fixture = nullptr;  // goes with the body
            p->rigidbody = nullptr;
            p->synced = false;
        }
    if (body.body_ && s.world) s.world->DestroyBody(body.body_);
    body.body_ = nullptr;
    std::erase(s.bodies, &body);
    ++s.epoch;
}

b2Body* World2D::BodyOf(const Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    const Pose pose = PoseOf(rb.transform());
    b2BodyDef def;
    def.type = TypeOf(rb.type_);
    def.position = pose.p;
    def.angle = pose.angle;
    def.gravityScale = rb.gravityScale_;
    def.enabled = Shown(rb);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = World().CreateBody(&def);
    auto& mut = const_cast<Rigidbody2D&>(rb);
    mut.syncedStamp_ = rb.transform().worldStamp();
    mut.ApplyMass();
    mut.massStale_ = true;
    return rb.body_;
}

bool World2D::TakesPart(const Collider2D& c) { return c.enabled() && Shown(c); }

b2World& World2D::world() { return World(); }

// ---- the step -------------------------------------------------------------------------

namespace {

// The collider's outline in the world, made when first needed after a change.
const Shape2D& ShapeOf(World2DProxy& p) {
    if (!p.shape) p.shape = p.collider->WorldShape();
    return *p.shape;
}

bool ByOverlap(const World2DProxy& a, const World2DProxy& b) {
    return a.collider->isTrigger() || b.collider->isTrigger() || (!IsDynamic(a) && !IsDynamic(b));
}

PairKey KeyOf(const World2DProxy& a, const World2DProxy& b) {
    const std::uint64_t x = a.collider->creationOrder(), y = b.collider->creationOrder();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

} // namespace

// Game code's changes to the bodies: shown or hidden, a written transform.
void World2D::TakeBodies() {
    for (Rigidbody2D* rb : state().bodies) {
        b2Body* body = World2D::BodyOf(*rb);
        const bool shown = Shown(*rb);
        if (body->IsEnabled() != shown) body->SetEnabled(shown);
        if (!shown) continue;
        const std::uint64_t stamp = rb->transform().worldStamp();
        if (stamp != rb->syncedStamp_) {
            const Pose pose = PoseOf(rb->transform());
            body->SetTransform(pose.p, pose.angle);
            body->SetAwake(true);
            rb->syncedStamp_ = stamp;
        }
    }
}

namespace {
// The nearest rigidbody at or above an object, not being destroyed.
Rigidbody2D* BodyAbove(const GameObject& object) {
    const std::vector<Rigidbody2D*>& bodies = state().bodies;
    if (bodies.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        for (Rigidbody2D* rb : bodies)
            if (&rb->gameObject() == o && !rb->beingDestroyed()) return rb;
    return nullptr;
}
} // namespace

// Game code's changes to the colliders: shown or hidden, moved, reshaped, another body.
void World2D::TakeColliders() {
    State& s = state();
    for (auto& owned : s.proxies) {
        World2DProxy& p = *owned;
        Collider2D& c = *p.collider;
        if (!World2D::TakesPart(c)) {
            if (p.fixture && p.rigidbody) p.rigidbody->massStale_ = true;
            DropFixture(p);
            p.synced = false;
            continue;
        }
        const std::uint64_t stamp = c.transform().worldStamp();
        p.stampNow = stamp;
        if (p.synced && p.fixture && stamp == p.syncedStamp && c.settingsVersion() == p.syncedVersion && s.epoch == p.syncedEpoch)
            continue;
        Rigidbody2D* rb = BodyAbove(c.gameObject());
        b2Body* body = nullptr;
        Pose pose{};
        if (rb) {
            body = World2D::BodyOf(*rb);
            pose = PoseOf(rb->transform());
            if (p.ownBody) {
                if (p.fixture && p.fixture->GetBody() == p.ownBody) p.fixture = nullptr;
                s.world->DestroyBody(p.ownBody);
                p.ownBody = nullptr;
            }
        } else {
            pose = PoseOf(c.transform());
            if (!p.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = pose.p;
                def.angle = pose.angle;
                p.ownBody = World().CreateBody(&def);
            } else if (p.ownBody->GetPosition() != pose.p || p.ownBody->GetAngle() != pose.angle) {
                p.ownBody->SetTransform(pose.p, pose.angle);
            }
            body = p.ownBody;
        }
        // On its body's own object, turned about z only, the outline in the body changes
        // with the collider's settings and scale alone: a move needs no new shape.
        const Vector3 scale = c.transform().lossyScale();
        const bool flat = (!rb || &rb->gameObject() == &c.gameObject()) && TurnedAboutZOnly(c.transform());
        const bool sameSettings = p.fixture && p.fixture->GetBody() == body && c.settingsVersion() == p.syncedVersion;
        if (!(sameSettings && flat && p.builtFlat && scale == p.builtScale)) {
            const LocalShape2D shape = LocalShape(c.WorldShape(), pose);
            if (!sameSettings || !Same(shape, p.built)) {
                if (p.fixture && p.rigidbody) p.rigidbody->massStale_ = true;
                DropFixture(p);
                BuildFixture(p, body, shape);
                if (rb) rb->massStale_ = true;
            }
            p.builtScale = scale;
            p.builtFlat = flat;
        }
        p.rigidbody = rb;
        p.syncedStamp = stamp;
        p.syncedVersion = c.settingsVersion();
        p.syncedEpoch = s.epoch;
        p.synced = true;
    }
    for (Rigidbody2D* rb : s.bodies)
        if (rb->massStale_) rb->ApplyMass();
}

// The moving bodies' new poses into their transforms.
void World2D::WriteBack() {
    State& s = state();
    bool any = false;
    for (Rigidbody2D* rb : s.bodies) {
        rb->wroteBack_ = false;
        b2Body* body = rb->body_;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 at = body->GetPosition();
        const float angle = body->GetAngle();
        if (at.x == rb->stepFrom_[0] && at.y == rb->stepFrom_[1] && angle == rb->stepFrom_[2]) continue;
        Transform& t = rb->transform();
        const float z = t.position().z;
        t.SetPosition({at.x, at.y, z});
        if (angle != rb->stepFrom_[2])
            t.SetRotation(Quaternion::AngleAxis((angle - rb->stepFrom_[2]) * Mathf::Rad2Deg, Vector3::forward()) * t.rotation());
        rb->syncedStamp_ = t.worldStamp();
        rb->wroteBack_ = any = true;
    }
    if (!any) return;
    for (auto& p : s.proxies)
        if (p->rigidbody && p->rigidbody->wroteBack_ && p->synced) p->syncedStamp = p->stampNow = p->collider->transform().worldStamp();
}

// Pairs under the overlap rule: kept from step to step, looked at again where a side moved.
void World2D::FindOverlaps() {
    State& s = state();
    for (auto& owned : s.proxies) {
        World2DProxy& p = *owned;
        const Collider2D& c = *p.collider;
        const bool active = p.fixture != nullptr;
        if (!active) {
            p.dirty = p.wasActive;
            p.wasActive = false;
            p.shape.reset();
            continue;
        }
        const std::uint64_t stamp = p.stampNow;
        const bool dynamic = IsDynamic(p);
        p.dirty = !p.wasActive || stamp != p.shapeStamp || c.settingsVersion() != p.shapeVersion || dynamic != p.dynamicSeen;
        if (p.dirty) {
            p.shape.reset();  // made again when a pair needs it
            p.shapeStamp = stamp;
            p.shapeVersion = c.settingsVersion();
            p.dynamicSeen = dynamic;
        }
        p.wasActive = true;
    }
    std::erase_if(s.overlaps, [](const auto& e) { return e.second.first->dirty || e.second.second->dirty; });
    for (auto& owned : s.proxies) {
        World2DProxy& p = *owned;
        if (!p.dirty || !p.fixture) continue;
        // Box2D's outline covers the collider's own.
        b2AABB box;
        p.fixture->GetShape()->ComputeAABB(&box, p.fixture->GetBody()->GetTransform(), 0);
        for (int32 child = 1; child < p.fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB more;
            p.fixture->GetShape()->ComputeAABB(&more, p.fixture->GetBody()->GetTransform(), child);
            box.Combine(more);
        }
        box.lowerBound -= b2Vec2(kQueryMargin, kQueryMargin);
        box.upperBound += b2Vec2(kQueryMargin, kQueryMargin);
        s.query.found.clear();
        s.world->QueryAABB(&s.query, box);
        for (World2DProxy* q : s.query.found) {
            if (q == &p || !ByOverlap(p, *q) || !MayMeet(p.collider->gameObject(), q->collider->gameObject())) continue;
            const PairKey key = KeyOf(p, *q);
            if (s.overlaps.count(key) || !ShapeOf(p).Overlaps(ShapeOf(*q))) continue;
            const bool pFirst = p.collider->creationOrder() < q->collider->creationOrder();
            s.overlaps[key] = pFirst ? std::pair{&p, q} : std::pair{q, &p};
        }
    }
}

void World2D::CollectTouching() {
    State& s = state();
    s.solid.clear();
    for (b2Contact* c = s.world->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        World2DProxy* a = ProxyOf(fa);
        World2DProxy* b = ProxyOf(fb);
        if (a->collider->creationOrder() > b->collider->creationOrder()) std::swap(a, b);
        s.solid.push_back({a, b});
    }
    // A chain of edges touches through several contacts: one pair each.
    std::sort(s.solid.begin(), s.solid.end());
    s.solid.erase(std::unique(s.solid.begin(), s.solid.end()), s.solid.end());
    s.touching.clear();
    for (const auto& [key, pair] : s.overlaps)
        s.touching.push_back({pair.first->collider, pair.second->collider,
                              pair.first->collider->isTrigger() || pair.second->collider->isTrigger()});
    for (const auto& [a, b] : s.solid) s.touching.push_back({a->collider, b->collider, false});
    std::sort(s.touching.begin(), s.touching.end(), [](const Touch& x, const Touch& y) {
        return std::pair{x.a->creationOrder(), x.b->creationOrder()} < std::pair{y.a->creationOrder(), y.b->creationOrder()};
    });
}

void World2D::FixedStep() {
    State& s = state();
    if (s.proxies.empty() && s.bodies.empty() && s.touching.empty()) return;
    b2World& w = World();
    TakeBodies();
    TakeColliders();
    for (Rigidbody2D* rb : s.bodies) {
        const b2Body* body = rb->body_;
        rb->stepFrom_[0] = body->GetPosition().x;
        rb->stepFrom_[1] = body->GetPosition().y;
        rb->stepFrom_[2] = body->GetAngle();
    }
    const Vector2 g = Physics2D::gravity();
    w.SetGravity({g.x, g.y});
    w.Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    WriteBack();
    FindOverlaps();
    CollectTouching();
}

const std::vector<World2D::Touch>& World2D::Touching() { return state().touching; }

void World2D::Reset() {
    State& s = state();
    for (auto& p : s.proxies) {
        p->fixture = nullptr;
        p->ownBody = nullptr;
        p->rigidbody = nullptr;
        p->synced = false;
        p->wasActive = false;
        p->shape.reset();
    }
    for (Rigidbody2D* rb : s.bodies) rb->body_ = nullptr;
    s.overlaps.clear();
    s.touching.clear();
    s.world.reset();
}

} // namespace engine
