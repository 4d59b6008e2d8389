#pragma once
#include <string>

namespace engine {
class GameObject;
}

// Scene 10: the colouring book.
void BuildColouringScene();
// Scene 11: the colouring book's loading screen.
void BuildColouringLoadingScene();
// A loading screen that enters the colouring book (its canvas carries Loading3), shown or
// hidden until wanted.
engine::GameObject* BuildColouringLoadingCanvas(const std::string& name, int sortingOrder, bool shown);
