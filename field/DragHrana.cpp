/*
 * Lets a bench sack be dragged only while its slot shows a picture. A release sends the same
 * PrviRed message as a tap on an empty plot.
 */
#include "field/DragHrana.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "field/ClickOnNjiva.h"
#include "field/FieldRooms.h"
#include "field/SpritePicture.h"

bool DragHrana::Grab() {
    if (!SpritePicture::Has(&gameObject())) {
        engine::Log::Info("OVDE");
        FieldRooms::EnterSupermarketForDrag();
        return false;
    }
    engine::Log::Info("CEKAJ");
    return true;
}

void DragHrana::Released() { engine::GameObject::SendMessageTo(ClickOnNjiva::kPrviRed, ClickOnNjiva::kPozStrelice); }
