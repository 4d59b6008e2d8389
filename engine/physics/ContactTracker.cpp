/*
 * Keeps a book of the pairs in contact, one for 3D and one for 2D, and derives events by comparing
 * it with what touches now. Step is written once as a template, and World<C> supplies what
 * differs: how pairs are found, who still takes part and which handlers are called. FixedStep
 * replaces the book with the fresh set, SweptInto adds a pair between steps, and EndFrame removes
 * pairs that lost a member. The book is updated before handlers run, so what they trigger works on
 * the current state.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {

template <class C>
struct Contact {
    C* a;  // the one made first
    C* b;
    bool trigger;
};
// The key holds the creation numbers of a and b. Because a map iterates in key order, the event
// lists built from it come out in creation order without being sorted.
template <class C>
using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact<C>>;

// What differs between the 3D and the 2D world.
template <class C>
struct World;

// Declared ahead because World<Collider2D>::Touching calls it, while its own body needs World.
template <class C>
bool MayTouch(const C& a, const C& b);

template <>
struct World<Collider> {
    static std::vector<Collider*> Active() { return Physics::ActiveColliders(); }
    static bool LayersIgnored(int a, int b) { return Physics::GetIgnoreLayerCollision(a, b); }
    static Shape3D ShapeOf(const Collider& c) { return c.WorldShape(); }
    static Bounds BoxOf(const Shape3D& s) { return s.bounds(); }
    // Every pair of colliders taking part whose shapes overlap.
    static Contacts<Collider> Touching();
    // Whether a collider still takes part.
    static std::function<bool(Collider*)> Presence() {
        // The live colliders are gathered once into a set, so testing many contacts does not walk
        // the scene again for each one.
        const std::vector<Collider*> live = Active();
        return [present = std::unordered_set<Collider*>(live.begin(), live.end())](Collider* c) { return present.count(c) > 0; };
    }
    static void Enter(Behaviour& b, Collider& mine, Collider& other, bool trigger) {
        if (trigger)
            b.OnTriggerEnter(other);
        else
            b.OnCollisionEnter(Seen(mine, other));
    }
    static void Stay(Behaviour& b, Collider& other) { b.OnTriggerStay(other); }
    static void Exit(Behaviour& b, Collider& mine, Collider& other, bool trigger) {
        if (trigger)
            b.OnTriggerExit(other);
        else
            b.OnCollisionExit(Seen(mine, other));
    }
    // A contact found by overlap: its point is the middle of where the two boxes overlap.
    static Collision Seen(Collider& mine, Collider& other) {
        // With boxes from 0 to 2 and from 1 to 3 on x, lo is 1 and hi is 2, so the point lies at
        // 1.5. On an exit the boxes may already be apart: for 0 to 1 and 3 to 4, lo is 3 and hi is
        // 1, and the point falls at 2, midway across the gap.
        const Bounds a = mine.bounds(), b = other.bounds();
        const Vector3 lo{std::max(a.min().x, b.min().x), std::max(a.min().y, b.min().y), std::max(a.min().z, b.min().z)};
        const Vector3 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y), std::min(a.max().z, b.max().z)};
        return Collision{&other, nullptr, &other.gameObject(), {ContactPoint{(lo + hi) * 0.5f, Vector3{}, &mine, &other}}};
    }
    static constexpr const char* kEnter[2] = {"OnCollisionEnter", "OnTriggerEnter"};
    static constexpr const char* kExit[2] = {"OnCollisionExit", "OnTriggerExit"};
    static constexpr const char* kStay = "OnTriggerStay";
};

template <>
struct World<Collider2D> {
    static bool LayersIgnored(int a, int b) { return Physics2D::GetIgnoreLayerCollision(a, b); }
    // The pairs the 2D world found touching in this step.
    static Contacts<Collider2D> Touching() {
        Contacts<Collider2D> now;
        // Pairs are filtered again here by hierarchy and layers, and the key follows the order in
        // which World2D lists the two sides.
        for (const World2D::Touch& t : World2D::Touching())
            if (MayTouch(*t.a, *t.b)) now[{t.a->creationOrder(), t.b->creationOrder()}] = {t.a, t.b, t.trigger};
        return now;
    }
    static std::function<bool(Collider2D*)> Presence() {
        return [](Collider2D* c) { return World2D::TakesPart(*c); };
    }
    static void Enter(Behaviour& b, Collider2D&, Collider2D& other, bool trigger) {
        if (trigger)
            b.OnTriggerEnter2D(other);
        else
            b.OnCollisionEnter2D(Collision{nullptr, &other, &other.gameObject(), {}});
    }
    static void Stay(Behaviour& b, Collider2D& other) { b.OnTriggerStay2D(other); }
    static void Exit(Behaviour& b, Collider2D&, Collider2D& other, bool trigger) {
        if (trigger)
            b.OnTriggerExit2D(other);
        else
            b.OnCollisionExit2D(Collision{nullptr, &other, &other.gameObject(), {}});
    }
    static constexpr const char* kEnter[2] = {"OnCollisionEnter2D", "OnTriggerEnter2D"};
    static constexpr const char* kExit[2] = {"OnCollisionExit2D", "OnTriggerExit2D"};
    static constexpr const char* kStay = "OnTriggerStay2D";
};

struct Books {
    Contacts<Collider> contacts3;
    Contacts<Collider2D> contacts2;
};
// Kept for the whole run: colliders destroyed while the program ends still report here.
Books& books() {
    static Books* b = new Books;
    return *b;
}
// The argument only selects the overload by its type and is never read, so callers can pass a null
// pointer.
Contacts<Collider>& ContactsOf(Collider*) { return books().contacts3; }
Contacts<Collider2D>& ContactsOf(Collider2D*) { return books().contacts2; }

template <class C>
bool MayTouch(const C& a, const C& b) {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    // Both directions are asked because either object may be the ancestor. Two siblings under one
    // parent pass this test and can touch.
    if (oa.transform().IsChildOf(ob.transform()) || ob.transform().IsChildOf(oa.transform())) return false;
    return !World<C>::LayersIgnored(oa.layer(), ob.layer());
}

template <class C>
void SendBoth(const Contact<C>& c, const char* handler, void (*deliver)(Behaviour&, C&, C&, bool)) {
    const bool trigger = c.trigger;
    C* a = c.a;
    C* b = c.b;
    // The side made first hears of the contact first; the second call swaps the arguments, so each
    // side gets itself as mine and the other as other.
    ColliderEvents::Send(a->gameObject(), handler, [&](Behaviour& beh) { deliver(beh, *a, *b, trigger); });
    ColliderEvents::Send(b->gameObject(), handler, [&](Behaviour& beh) { deliver(beh, *b, *a, trigger); });
}

template <class C>
void Deliver(const std::vector<Contact<C>>& ended, const std::vector<Contact<C>>& started,
             const std::vector<Contact<C>>& staying) {
    using W = World<C>;
    // The trigger flag serves as the index into the name table: 0 picks the collision handler's
    // name and 1 the trigger handler's.
    for (const auto& c : ended) SendBoth<C>(c, W::kExit[c.trigger], &W::Exit);
    for (const auto& c : started) SendBoth<C>(c, W::kEnter[c.trigger], &W::Enter);
    for (const auto& c : staying)
        SendBoth<C>(c, W::kStay, [](Behaviour& beh, C&, C& other, bool) { W::Stay(beh, other); });
}

// The broad phase: the pairs (i < j) whose boxes touch, found by sorting the boxes along
// the axis where they spread most and sweeping along it, so that far-apart colliders are
// never compared. The boxes are grown by a hair, so that rounding never loses a contact.
template <class C, class Shape>
std::vector<std::pair<std::size_t, std::size_t>> CandidatePairs(const std::vector<Shape>& shapes) {
    const std::size_t n = shapes.size();
    std::vector<Bounds> boxes;
    boxes.reserve(n);
    Vector3 lo{}, hi{};
    for (std::size_t i = 0; i < n; ++i) {
        Bounds b = World<C>::BoxOf(shapes[i]);
        // The margin has a fixed part and one that grows with the distance from the origin, as
        // float rounding does. A box centred at (100, 0, 0) grows by 0.0001 + 0.0001 = 0.0002 on
        // each side.
        const float grow = 1e-4f + 1e-6f * (std::abs(b.center.x) + std::abs(b.center.y) + std::abs(b.center.z));
        b.extents = b.extents + Vector3(grow, grow, grow);
        const Vector3 c = b.center;
        // The range starts at the first centre; starting from zero would count the origin as a box
        // and could pick the wrong axis.
        if (i == 0) lo = hi = c;
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
        boxes.push_back(b);
    }
    const Vector3 spread = hi - lo;
    // The axis affects only how much work the sweep does, not which pairs it finds; on a tie x
    // goes before y, and y before z.
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    auto along = [axis](const Vector3& v) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return along(boxes[a].min()) < along(boxes[b].min()); });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        const float end = along(boxes[i].max());
        // Since the boxes are sorted by where they start, the first one starting past this end
        // rules out all later ones. With spans 0 to 2, 1 to 3 and 5 to 6, the first is compared
        // with the second and stops at the third, because 5 > 2.
        for (std::size_t m = k + 1; m < n && along(boxes[order[m]].min()) <= end; ++m) {
            const std::size_t j = order[m];
            // Looking only forward in the sorted order yields each pair once. The smaller index
            // goes first because the caller's list is in creation order, which makes it the older
            // collider.
            if (boxes[i].Intersects(boxes[j])) pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    return pairs;
}

Contacts<Collider> World<Collider>::Touching() {
    Contacts<Collider> now;
    // This count spares a scene without enough colliders the walk through its objects in Active().
    if (Collider::liveCount() < 2) return now;  // no pair to look for
    const std::vector<Collider*> live = Active();
    if (live.size() < 2) return now;
    std::vector<Shape3D> shapes;
    shapes.reserve(live.size());
    // World shapes are built once per collider and shared by the box sweep and the exact overlap
    // test; shapes[i] must stay matched to live[i].
    for (Collider* c : live) shapes.push_back(ShapeOf(*c));
    for (const auto& [i, j] : CandidatePairs<Collider>(shapes))
        if (MayTouch(*live[i], *live[j]) && shapes[i].Overlaps(shapes[j]))
            now[{live[i]->creationOrder(), live[j]->creationOrder()}] = {live[i], live[j],
                                                                         live[i]->isTrigger() || live[j]->isTrigger()};
    return now;
}

template <class C>
void Step() {
    Contacts<C>& book = ContactsOf(static_cast<C*>(nullptr));
    Contacts<C> now = World<C>::Touching();
    if (now.empty() && book.empty()) return;

    std::vector<Contact<C>> ended, started, staying;
    for (const auto& [key, c] : book) {
        // A pair whose trigger flag changed while touching counts as ended and started. If a solid
        // pair gains a trigger, it gets OnCollisionExit, then OnTriggerEnter and OnTriggerStay in
        // the same step.
        const auto it = now.find(key);
        if (it == now.end() || it->second.trigger != c.trigger) ended.push_back(c);
    }
    for (const auto& [key, c] : now) {
        const auto it = book.find(key);
        if (it == book.end() || it->second.trigger != c.trigger) started.push_back(c);
        if (c.trigger) staying.push_back(c);
    }
    // The lists hold copies of the contacts, so the book can be replaced here, and a handler that
    // causes Forget or SweptInto changes the new book without disturbing the loops in Deliver.
    book = std::move(now);
    Deliver(ended, started, staying);
}

template <class C>
void EndContactsOfLeavers() {
    Contacts<C>& book = ContactsOf(static_cast<C*>(nullptr));
    if (book.empty()) return;
    // Presence is built only when there are contacts to test, since for 3D it walks the scene.
    const auto present = World<C>::Presence();
    std::vector<Contact<C>> ended;
    for (auto it = book.begin(); it != book.end();) {
        if (present(it->second.a) && present(it->second.b)) {
            ++it;
            continue;
        }
        // The contact leaves the book before its exit is delivered, so the next fixed step does
        // not find it there and send a second exit.
        ended.push_back(it->second);
        it = book.erase(it);
    }
    Deliver<C>(ended, {}, {});
}

template <class C>
void ForgetIn(Contacts<C>& book, const C& collider) {
    // Only addresses are compared, so nothing is called on the collider, which may be partway
    // through its destructor.
    std::erase_if(book, [&](const auto& entry) { return entry.second.a == &collider || entry.second.b == &collider; });
}

} // namespace

void ContactTracker::FixedStep() {
    Step<Collider>();
    Step<Collider2D>();
}

void ContactTracker::EndFrame() {
    EndContactsOfLeavers<Collider>();
    EndContactsOfLeavers<Collider2D>();
}

void ContactTracker::SweptInto(Collider& mover, Collider& other, const Vector3& point, const Vector3& normal) {
    if (!MayTouch(mover, other)) return;
    Collider* a = &mover;
    Collider* b = &other;
    // The older collider must come first, as in Touching; otherwise the next step would look under
    // a different key and report the same contact as new.
    if (b->creationOrder() < a->creationOrder()) std::swap(a, b);
    auto& book = books().contacts3;
    // The emplace both records the pair and tests for it: if the key is already there, nothing is
    // inserted and no event is sent. Once recorded, the next Step sees a known pair and sends no
    // second enter.
    if (!book.emplace(std::make_pair(a->creationOrder(), b->creationOrder()), Contact<Collider>{a, b, false}).second) return;
    ColliderEvents::Send(mover.gameObject(), "OnCollisionEnter", [&](Behaviour& beh) {
        beh.OnCollisionEnter(Collision{&other, nullptr, &other.gameObject(), {ContactPoint{point, normal, &mover, &other}}});
    });
    ColliderEvents::Send(other.gameObject(), "OnCollisionEnter", [&](Behaviour& beh) {
        // The other side sees the same point with the normal reversed, since a normal points
        // toward the collider that receives it.
        beh.OnCollisionEnter(Collision{&mover, nullptr, &mover.gameObject(), {ContactPoint{point, -normal, &other, &mover}}});
    });
}

void ContactTracker::Forget(const Collider& collider) { ForgetIn(books().contacts3, collider); }
void ContactTracker::Forget(const Collider2D& collider) { ForgetIn(books().contacts2, collider); }

// Both books are emptied without exit events.
void ContactTracker::Reset() {
    books().contacts3.clear();
    books().contacts2.clear();
}

} // namespace engine
