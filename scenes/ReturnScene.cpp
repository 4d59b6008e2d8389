#include "scenes/ReturnScene.h"

#include "core/Loading1.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

void BuildReturnScene() {
    engine::Image* bar = SceneKit::LoadingScreen("LoadingCanvas");
    GameObject* loader = GameObject::Create("Loading1");
    loader->AddComponent<Loading1>().LoadBar = bar;
}
