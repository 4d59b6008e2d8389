/*
 * Every operation goes through RendererOf, whose null result for a null object or a missing
 * renderer makes reads answer false or an empty name and writes do nothing.
 */
#include "field/SpritePicture.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"

using engine::GameObject;
using engine::SpriteRenderer;

SpriteRenderer* SpritePicture::RendererOf(const GameObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }

bool SpritePicture::Has(const GameObject* o) {
    const SpriteRenderer* r = RendererOf(o);
    return r && r->sprite;
}

std::string SpritePicture::Name(const GameObject* o) {
    const SpriteRenderer* r = RendererOf(o);
    return r && r->sprite ? r->sprite->name() : std::string();
}

void SpritePicture::Set(GameObject* o, std::shared_ptr<engine::Sprite> sprite) {
    if (SpriteRenderer* r = RendererOf(o)) r->sprite = std::move(sprite);
}

// Drops only the sprite; the renderer's enabled state is left as it was.
void SpritePicture::Clear(GameObject* o) { Set(o, nullptr); }

void SpritePicture::EnableRenderer(GameObject* o) {
    if (SpriteRenderer* r = RendererOf(o)) r->SetEnabled(true);
}

// Says nothing about a sprite: an enabled renderer may hold none.
bool SpritePicture::RendererEnabled(const GameObject* o) {
    const SpriteRenderer* r = RendererOf(o);
    return r && r->enabled();
}
