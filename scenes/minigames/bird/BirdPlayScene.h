#pragma once

// The bird game's play scene ("Scene"): the bird in a box of spikes between two side walls.
void BuildBirdPlayScene();
