#pragma once

// Scene 17: the donut, with "PanelGlavni" and its panels, the donut, the obstacle template,
// the markers "PreprekaGranica" and "GranicaKrajnja (2)", the left-edge trigger and the
// ground.
void BuildDonutScene();
