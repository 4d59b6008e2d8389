/*
 * Turns the repeated steps of making scene objects into single calls that build on one another.
 * Element creates and sizes a rectangle; labels, pictures and buttons add their components to it,
 * and LoadingScreen joins a canvas with two pictures. Place and Stretch also set the anchors, and
 * the anchored text and sprite button rest on Place. The returned pointers and references mostly
 * lead to components on the new objects, from which a caller reaches the object itself.
 */
#include "scenes/SceneKit.h"

#include "engine/camera/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace SceneKit {

GameObject* Canvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(*o);
    auto& c = o->AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    // A nested canvas normally takes its order from the one around it; the override makes its own
    // sortingOrder count. A root canvas needs none.
    if (parent) c.overrideSorting = true;
    return o;
}

GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& r = RectTransform::Of(*o);
    // The anchors keep their defaults here. Use Place where a rectangle must hang from a
    // particular edge or corner of its parent.
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, const std::string& text) {
    // Labels made this way all get a 400 x 100 rectangle; AnchoredText takes a size of its own.
    GameObject* o = Element(name, parent, position, {400, 100});
    auto& t = o->AddComponent<engine::Text>();
    t.text = text;
    // A label often lies over a button, and as a raycast target it would take the touch meant for
    // the button.
    t.raycastTarget = false;
    return &t;
}

engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, const std::string& sprite) {
    GameObject* o = Element(name, parent, position, size);
    auto& i = o->AddComponent<engine::Image>();
    // The picture is given by name here; a caller that already holds a sprite can set the image's
    // sprite field afterwards, as the catalogue tiles do.
    i.spriteName = sprite;
    return &i;
}

engine::Button* Button(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* o = Element(name, parent, position, size);
    // A button receives touches through a graphic, so the image is what makes its rectangle
    // respond.
    o->AddComponent<engine::Image>();
    return &o->AddComponent<engine::Button>();
}

engine::TextMesh* Label3D(const std::string& name, GameObject* parent, const std::string& text) {
    GameObject* o = GameObject::Create(name, parent);
    auto& t = o->AddComponent<engine::TextMesh>();
    t.text = text;
    return &t;
}

std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetName(name);
    auto sprite = engine::Sprite::Create(texture);
    // If no sprite could be created, the empty pointer is passed on, so callers have to allow for
    // it.
    if (sprite) sprite->SetName(name);
    return sprite;
}

engine::Camera* MainCamera(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    // The tag is the same whatever name is passed, so the camera can be found by tag even when
    // renamed.
    o->SetTag("MainCamera");
    return &o->AddComponent<engine::Camera>();
}

engine::Image* LoadingScreen(const std::string& name, int sortingOrder) {
    GameObject* canvas = Canvas(name, sortingOrder);
    // Siblings are drawn in the order they were created, so the background has to come before the
    // bar or it would cover it.
    Picture("Background", canvas, {0, 0}, {1080, 1920}, "Loading/Background");
    engine::Image* bar = Picture("LoadBar", canvas, {0, -700}, {800, 60}, "Loading/Bar");
    bar->SetFillAmount(0.f);
    return bar;
}

GameObject* SpriteObject(const std::string& name, GameObject* parent, engine::Vector3 local) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::SpriteRenderer>();
    o->transform().SetLocalPosition(local);
    return o;
}

GameObject* Room(const std::string& name, GameObject* parent, engine::Vector3 position, bool shown) {
    GameObject* o = GameObject::Create(name, parent);
    // This is a world position, unlike the local one in SpriteObject, so a parent that stands
    // elsewhere doesn't shift the room.
    o->transform().SetPosition(position);
    o->SetActive(shown);
    return o;
}

RectTransform& Place(GameObject& o, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& r = RectTransform::Of(o);
    // With both anchors on one point the size delta is the size itself, and the rectangle doesn't
    // grow with its parent.
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

RectTransform& Stretch(GameObject& o) {
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors on opposite corners the size delta is added to the parent's size. Zero
    // therefore means an exact fit: a 1080 x 1920 parent gives a 1080 x 1920 rectangle.
    r.SetSizeDelta({0.f, 0.f});
    r.SetAnchoredPosition({0.f, 0.f});
    return r;
}

engine::Text& AnchoredText(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                           int fontSize) {
    GameObject* o = GameObject::Create(name, parent);
    Place(*o, anchor, position, size);
    engine::Text& t = o->AddComponent<engine::Text>();
    t.fontSize = fontSize;
    t.raycastTarget = false;
    return t;
}

engine::Button& SpriteButton(const char* name, GameObject* parent, const char* sprite, Vector2 anchor, Vector2 position,
                             Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    Place(*o, anchor, position, size);
    o->AddComponent<engine::Image>().spriteName = sprite;
    return o->AddComponent<engine::Button>();
}

} // namespace SceneKit
