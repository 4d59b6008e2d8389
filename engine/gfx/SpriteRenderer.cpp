/*
 * Works out the world box around a sprite after mirroring and the object's transform.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform& t = gameObject().transform();
    if (!sprite) return Bounds(t.position(), {});
    const Rect r = sprite->bounds();
    // Mirroring about the pivot negates and swaps the edges: -1 to 3 becomes -3 to 1.
    const float left = flipX ? -r.xMax() : r.x, right = flipX ? -r.x : r.xMax();
    const float bottom = flipY ? -r.yMax() : r.y, top = flipY ? -r.y : r.yMax();
    Bounds b(t.TransformPoint({left, bottom, 0}), {});
    // Each corner is transformed separately, because a rotation can make any of them the
    // outermost.
    for (const Vector3& corner : {Vector3{right, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0}})
        b.Encapsulate(t.TransformPoint(corner));
    return b;
}

} // namespace engine
