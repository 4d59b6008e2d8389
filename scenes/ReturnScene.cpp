#include "scenes/ReturnScene.h"

#include "core/Loading1.h"
#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

void BuildReturnScene() {
    GameObject* canvas = SceneKit::Canvas("LoadingCanvas");
    SceneKit::Picture("Background", canvas, {0, 0}, {1080, 1920}, "Loading/Background");
    engine::Image* bar = SceneKit::Picture("LoadBar", canvas, {0, -700}, {800, 60}, "Loading/Bar");
    bar->SetFillAmount(0.f);
    GameObject* loader = GameObject::Create("Loading1");
    loader->AddComponent<Loading1>().LoadBar = bar;
}
