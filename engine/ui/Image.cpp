/*
 * Holds the fill amount of a picture and fits its rectangle to its sprite, asking a size source
 * shared by all images. The source is a static function that may be empty, in which case
 * SetNativeSize does nothing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Image::SizeSource& sizeSource() {
    static Image::SizeSource source;
    return source;
}
} // namespace

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        Log::Warning("Image " + name() + ": fill amount is not a number; it stays " + FloatToText(fillAmount_));
        return;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!sizeSource()) return;
    const std::optional<Vector2> size = sizeSource()(spriteName);
    if (!size) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    // Bringing both anchors to one point removes the parent's share of the size, so the size delta
    // set next is the whole size.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta(*size);
}

void Image::SetSpriteSizeSource(SizeSource source) { sizeSource() = std::move(source); }

} // namespace engine
