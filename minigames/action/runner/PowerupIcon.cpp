/*
 * Shows a power-up's picture and remaining time; linkedConsumable must be set before Start, which
 * sets the picture just once.
 */
#include "minigames/action/runner/PowerupIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "minigames/action/runner/Consumable.h"

void PowerupIcon::OnInstantiated(const engine::CloneMap& map) {
    icon = map.Map(icon);
    slider = map.Map(slider);
}

void PowerupIcon::Start() {
    if (icon && linkedConsumable) icon->spriteName = linkedConsumable->icon;
}

void PowerupIcon::Update() {
    // Runs down from full: 6 of 15 seconds used gives 1 - 0.4 = 0.6. The check on duration avoids
    // a division by zero.
    if (slider && linkedConsumable && linkedConsumable->duration > 0)
        slider->SetValue(1.f - linkedConsumable->timeActive() / linkedConsumable->duration);
}
