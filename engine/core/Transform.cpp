/*
 * Works out world position, rotation and scale on demand by walking up the owner's parents, so a
 * parent's change shows at the next read. Hierarchy calls go to the owning GameObject, which holds
 * the parent and child links. The world setters convert their value into the parent's space, store
 * it as the local one and call Touch.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& c = owner_->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* o = owner_->FindDescendant(path);
    return o ? &o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = parent();
    // Solves parent * local = world for local: a parent turned 90 degrees and a world rotation of
    // 120 about the same axis leave 30.
    localRotation_ = p ? (p->rotation().inverse() * world).normalized() : world.normalized();
    Touch();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // The order is scale, rotate, move: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0) in the parent's space.
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* p = parent();
    // The inverse runs the other way round: the ancestors are undone first, then this object's
    // move, rotation and scale.
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 r = localRotation_.inverse() * (inParent - localPosition_);
    // A zero scale flattens its axis, so the original coordinate cannot be recovered; 0 stands in
    // for an infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by the world rotation but not scaled.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

// Multiplying r on the left turns about the world axes, on the right about the object's own axes.
void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion r = Quaternion::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 dir = worldTarget - position();
    // A target at this very position gives no direction, so the rotation is kept.
    if (dir.sqrMagnitude() > 0.f) SetRotation(Quaternion::LookRotation(dir, up));
}

// A parent's move changes this world pose but not this stamp_, so the largest on the parent chain
// counts: own 5, parent 9, grandparent 7 give 9.
std::uint64_t Transform::worldStamp() const {
    std::uint64_t latest = stamp_;
    for (const GameObject* o = owner_->parent(); o; o = o->parent()) latest = std::max(latest, o->transform().stamp_);
    return latest;
}

// The walk starts at the owner itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const GameObject* o = owner_; o; o = o->parent())
        if (o == &other.gameObject()) return true;
    return false;
}

} // namespace engine
