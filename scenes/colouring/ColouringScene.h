#pragma once

// Scene 10: the colouring book.
void BuildColouringScene();
// Scene 11: the colouring book's loading screen.
void BuildColouringLoadingScene();
