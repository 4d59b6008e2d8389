#pragma once

namespace engine {
class GameObject;
}
class MixerFood;
class MixerManager;

// The cooking mixer's panel, in the mixer room: the recipe groups "1" to "10", each holding
// one button per ingredient, named and tagged by it (child 0 its check mark, tagged
// "check"; child 1, where it has one, its price label, named as the mixer's field); the
// clear-all button "IksZaSve"; the mixer and its dish with their animators; the result
// panel "MixerResult" with "PanelStasiDobio", "SlikaStaJe" and "MixerContinue"; the exit
// button "MixerExit"; the mixer's mouth (tag "foodcollider") and plate (tag "Tanjir").
struct MixerPanelObjects {
    engine::GameObject* canvas;
    engine::GameObject* result;
};
MixerPanelObjects BuildMixerPanel(engine::GameObject* room, MixerManager& mixer, MixerFood& panel);
