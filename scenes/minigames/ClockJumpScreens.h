#pragma once

class LevelControl;
class SpawmPoint;
class UiControl;

// The clock jump's screens on "Canvas": the home screen with the paged level select of two
// chapters and the survival entry, the play texts, the win badge, the game-over panel with
// its advert counter and the double-coins offer.
UiControl& BuildClockJumpScreens(LevelControl& control, SpawmPoint& grid);
