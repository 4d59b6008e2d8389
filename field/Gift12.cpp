/*
 * Opens the shared gift popup from a press or a message, and asks for the video without touching
 * the volume.
 */
#include "field/Gift12.h"

#include "field/FieldRooms.h"

void Gift12::Start() {
    Collider(true);
    FieldRooms::Show(Gift1, false);
}

void Gift12::OnMouseDown() { Otvori(); }

void Gift12::Otvori() { OpenPopup(); }

void Gift12::ShowVideo1() {
    WatchAndReturn(0.f, false);
    // Enables the collider once more after the short delay.
    StartCoroutine(kKockaOpet);
}

const engine::MethodTable& Gift12::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Gift12>(GiftBox::Methods()).Add("Otvori", &Gift12::Otvori);
    return table;
}
