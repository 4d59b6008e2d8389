/*
 * Decides what an arrow does when it touches something, is pressed, or waits for its path to be
 * finished. The arrows of a colour share their progress through KockaEnter: a collision either
 * erases the colour or marks it finished, and that flag then decides whether Update darkens the
 * fills and whether a press counts.
 */
#include "minigames/arcade/lines/DestroyStrelice.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/lines/KockaEnter.h"

using engine::GameObject;

std::vector<GameObject*> DestroyStrelice::HideFills(LineColour c) {
    std::vector<GameObject*> fills = GameObject::FindGameObjectsWithTag(LineColours::Of(c).fill);
    // Only the renderer is switched off. The fill object stays active, so its DetectPolje still
    // gets triggers and can light it later.
    for (GameObject* fill : fills)
        if (auto* r = fill->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
    return fills;
}

void DestroyStrelice::Update() {
    if (!KockaEnter::Finished(colour_)) HideFills(colour_);
}

void DestroyStrelice::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    // The wipe test comes first and returns, so a touch that erases the colour can never also mark
    // it finished.
    if (LineColours::WipesColour(name, colour_)) {
        KockaEnter::Erase(colour_);
        KockaEnter::StopDrawing();
        return;
    }
    const LineColourNames& n = LineColours::Of(colour_);
    // The other ball of the colour: a path back to its own start ball does not finish.
    if ((name == n.ballInstance || name == n.ballZInstance) && name != KockaEnter::StartBall(colour_)) {
        KockaEnter::Finished(colour_) = true;
        KockaEnter::CompleteDrawing = true;
        if (GameObject* sound = GameObject::Find(kCompleteSound))
            if (auto* s = sound->GetComponent<engine::AudioSource>()) s->Play();
    }
}

void DestroyStrelice::OnMouseDown() {
    if (!KockaEnter::Finished(colour_)) return;
    for (GameObject* arrow : GameObject::FindGameObjectsWithTag(LineColours::Of(colour_).arrowTag)) GameObject::Destroy(arrow);
    HideFills(colour_);
    // Clearing the flag lets the colour be drawn again, since KockaEnter lays no arrows for a
    // finished colour.
    KockaEnter::Finished(colour_) = false;
}
