/*
 * Reloads the colour-lines scene on request, with the method table making that request available
 * under the name "Restartlevel".
 */
#include "minigames/arcade/lines/DriveCanvas.h"

#include "base/SceneIndex.h"
#include "engine/scene/SceneManager.h"

namespace {
} // namespace

void DriveCanvas::Restartlevel() { engine::SceneManager::LoadScene(SceneIndex::kColourLines); }

const engine::MethodTable& DriveCanvas::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<DriveCanvas>(Behaviour::Methods()).Add("Restartlevel", &DriveCanvas::Restartlevel);
    return table;
}
