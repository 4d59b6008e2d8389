/*
 * Extends the method table inherited from Behaviour with this class's two messages, built once on
 * first use.
 */
#include "engine/gfx/ScreenRain.h"

namespace engine {

const MethodTable& ScreenRain::Methods() const {
    static const MethodTable table =
        MethodTable::Of<ScreenRain>(Behaviour::Methods()).Add(kPlay, &ScreenRain::Play).Add(kStop, &ScreenRain::Stop);
    return table;
}

} // namespace engine
