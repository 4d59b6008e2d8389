/*
 * Builds three full-screen panels on the given canvas, hides them and returns them for the caller
 * to show.
 */
#include "scenes/house/AdvertPanels.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

AdvertPanelsObjects BuildAdvertPanels(GameObject* canvas) {
    // The initialisers follow the struct's field order.
    AdvertPanelsObjects p{SceneKit::Element("OdgledaoVideoPanel", canvas, {0, 0}, {1080, 1920}),
                   SceneKit::Element("odgledaoNapitakSpavanje", canvas, {0, 0}, {1080, 1920}),
                   SceneKit::Element("InterStitial", canvas, {0, 0}, {1080, 1920})};
    for (GameObject* o : {p.videoWatched, p.sleepWatched, p.promotion}) o->SetActive(false);
    return p;
}
