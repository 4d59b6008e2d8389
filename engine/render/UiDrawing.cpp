/*
 * Flattens the interface into draw items. Add walks the scene objects, lets AddImage or AddText
 * fill one entry for each drawn graphic, sorts the entries by canvas order and moves their items
 * to the end of the list. The list is painted in order, so later items cover earlier ones.
 */
#include "engine/render/UiDrawing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One graphic's items stay together in an entry, so sorting cannot part a label from its
// rectangle.
struct Entry {
    int order;
    DrawList items;
};

// The colour of an image, as its control shows it now.
Color ControlShade(const Image& image) {
    Color c = image.color;
    const GameObject& o = image.gameObject();
    const Selectable* control = o.GetComponent<Selectable>();
    if (!control) return c;
    // Being not interactable wins over being pressed. White at full alpha becomes 0.78 grey at
    // alpha 0.5 here, and 0.78 grey at alpha 1 when pressed.
    if (!control->IsInteractable()) {
        c = {c.r * UiDrawing::kPressedShade, c.g * UiDrawing::kPressedShade, c.b * UiDrawing::kPressedShade,
             c.a * UiDrawing::kDisabledAlpha};
    } else if (EventSystem::pressedObject() == &o) {
        c = {c.r * UiDrawing::kPressedShade, c.g * UiDrawing::kPressedShade, c.b * UiDrawing::kPressedShade, c.a};
    }
    return c;
}

// The last part of a sprite's path.
std::string ShortName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "icons/star" gives "star"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void AddImage(const Image& image, DrawList& out) {
    Rect r = image.rectTransform()->WorldRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Color c = ControlShade(image);
    if (c.a <= 0.f) return;
    const float fill = image.fillAmount();
    const GameObject& o = image.gameObject();
    const Sprite* sprite = image.sprite.get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    if (texture && texture->width() > 0 && texture->height() > 0 && !texture->isBlank()) {
        DrawItem d;
        d.kind = DrawItem::Kind::Picture;
        d.object = &o;
        // The target and the source are cut by the same share, so the picture is cropped and not
        // squeezed: at fill 0.25 a 200 pixel wide target becomes 50 and a 64 pixel wide source 16.
        d.rect = {r.x, r.y, r.width * fill, r.height};
        d.color = c;
        d.texture = sprite->texture();
        d.source = sprite->rect();
        d.source.width *= fill;
        out.push_back(std::move(d));
        return;
    }
    r.width *= fill;
    if (r.width <= 0.f) return;
    DrawItem body;
    body.kind = DrawItem::Kind::Fill;
    body.object = &o;
    body.rect = r;
    body.color = c;
    out.push_back(body);
    DrawItem edge = body;
    edge.kind = DrawItem::Kind::Outline;
    edge.color = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
    edge.width = UiDrawing::kEdge;
    out.push_back(edge);
    std::string label = ShortName(sprite && !sprite->name().empty() ? sprite->name() : image.spriteName);
    // A control with neither a picture's name nor a text of its own says what it is.
    if (label.empty() && o.GetComponent<Selectable>() && !o.GetComponentInChildren<Text>()) label = o.name();
    if (label.empty()) return;
    DrawItem name = body;
    name.kind = DrawItem::Kind::Text;
    name.text = std::move(label);
    // The name may not be taller than the image: a height of 12 gives size 12, a height of 40
    // stops at 20.
    name.fontSize = std::min(UiDrawing::kSpriteNameSize, static_cast<int>(r.height));
    name.alignment = TextAnchor::UpperLeft;
    name.color = DrawItem::LabelOn(c);
    // Four pixels are kept free at the left and right. Taking 2 off the height lowers the top
    // edge, as y points up, and the text hangs from that edge.
    name.rect = {r.x + 4.f, r.y, std::max(0.f, r.width - 8.f), r.height - 2.f};
    out.push_back(std::move(name));
}

void AddText(const Text& text, DrawList& out) {
    if (text.text.empty() || text.color.a <= 0.f) return;
    const RectTransform* rt = text.rectTransform();
    // Adding 0.5 before the cut rounds to the nearest size: 15 at scale 1.25 is 18.75 and becomes
    // 19.
    const int size = static_cast<int>(static_cast<float>(text.fontSize) * rt->WorldScale().y + 0.5f);
    if (size < 1) return;
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.object = &text.gameObject();
    d.rect = rt->WorldRect();
    d.color = text.color;
    d.text = text.text;
    d.fontSize = size;
    d.alignment = text.alignment;
    out.push_back(std::move(d));
}

} // namespace

void UiDrawing::Add(DrawList& out) {
    // Done before the loop reads canvas orders and rectangles.
    Canvas::UpdateRootCanvases();
    std::vector<Entry> entries;
    for (GameObject* o : AllSceneObjects(false)) {
        for (const Graphic* g : o->GetComponents<Graphic>()) {
            if (!g->isDrawn() || !g->rectTransform()) continue;
            Entry e{g->canvas()->effectiveSortingOrder(), {}};
            if (const auto* image = dynamic_cast<const Image*>(g))
                AddImage(*image, e.items);
            else if (const auto* text = dynamic_cast<const Text*>(g))
                AddText(*text, e.items);
            // Graphics that are neither Image nor Text, and those with nothing to show, leave the
            // entry empty and drop out here.
            if (!e.items.empty()) entries.push_back(std::move(e));
        }
    }
    // The sort must be stable: graphics of equal order keep the order in which the walk met them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (Entry& e : entries)
        for (DrawItem& d : e.items) out.push_back(std::move(d));
}

} // namespace engine
