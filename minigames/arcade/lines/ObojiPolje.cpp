/*
 * Polls the shared finished flag of its colour every frame and, once it is set, enables the
 * sprites of the matching children; nothing here turns them off again.
 */
#include "minigames/arcade/lines/ObojiPolje.h"

#include "engine/gfx/SpriteRenderer.h"
#include "minigames/arcade/lines/KockaEnter.h"

void ObojiPolje::Update() {
    if (!KockaEnter::Finished(colour_)) return;
    for (const auto& child : gameObject().children())
        if (child->name() == LineColours::Of(colour_).fill)
            if (auto* r = child->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(true);
}
