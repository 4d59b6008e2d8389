#pragma once

// Scene 16: colour lines, with "ManagerDriveLine", "FindAndDestroy", the drag head
// "Kocka", "Strelice", "PartikalKolajder", "CompleteZvuk", the ten 3 x 3 levels
// "Level0" to "Level9", the ball, arrow and fill templates, the border pieces, the pick
// menu and the panels.
void BuildColourLinesScene();
