/*
 * Sends mouse presses and pointer events to the same field entry.
 */
#include "field/OdeUNjivu.h"

#include "field/FieldRooms.h"

void OdeUNjivu::OnMouseDown() { FieldRooms::EnterField(); }

void OdeUNjivu::OnPointerDown(const engine::PointerEvent&) { FieldRooms::EnterField(); }
