#pragma once

struct LivingRoomObjects;

// The living room's decorations: a drifting cloud "Oblak" past the window, a turning fan
// "Ventilator", a spinning top "Cigra" and a parrot "Papagaj" that squawks with a feather
// burst when tapped.
void BuildDecorations(const LivingRoomObjects& living);
