#include "minigames/arcade/lines/DriveCanvas.h"

#include "engine/scene/SceneManager.h"

namespace {
constexpr int kColourLinesScene = 16;
} // namespace

void DriveCanvas::Restartlevel() { engine::SceneManager::LoadScene(kColourLinesScene); }

const engine::MethodTable& DriveCanvas::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<DriveCanvas>(Behaviour::Methods()).Add("Restartlevel", &DriveCanvas::Restartlevel);
    return table;
}
