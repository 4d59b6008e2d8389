/*
 * Builds the loading screen and hands its progress bar to a Loading1 behaviour, which sits on an
 * object of its own.
 */
#include "scenes/ReturnScene.h"

#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"
#include "startup/Loading1.h"

using engine::GameObject;

void BuildReturnScene() {
    engine::Image* bar = SceneKit::LoadingScreen("LoadingCanvas");
    GameObject* loader = GameObject::Create("Loading1");
    loader->AddComponent<Loading1>().LoadBar = bar;
}
