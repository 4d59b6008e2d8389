/*
 * Passes `websiteAddress` unchanged to the platform and registers the click handler by name in a
 * table built once, on first use.
 */
#include "rooms/settings/OpenURL.h"

#include "engine/platform/Application.h"

void OpenURL::OpenURLOnClick() { engine::Application::OpenURL(websiteAddress); }

const engine::MethodTable& OpenURL::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<OpenURL>(Behaviour::Methods()).Add("OpenURLOnClick", &OpenURL::OpenURLOnClick);
    return table;
}
