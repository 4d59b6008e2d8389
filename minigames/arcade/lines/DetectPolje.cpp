/*
 * Turns on a fill's renderer when an arrow of its colour touches it and the colour is finished.
 */
#include "minigames/arcade/lines/DetectPolje.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/lines/KockaEnter.h"

// Called on both enter and stay: an arrow laid before the path is finished enters too early to
// light the fill, and a later stay call does it.
void DetectPolje::Light(const engine::Collider2D& other) const {
    if (!LineColours::IsArrowOf(other.gameObject().name(), colour_) || !KockaEnter::Finished(colour_)) return;
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetEnabled(true);
}
