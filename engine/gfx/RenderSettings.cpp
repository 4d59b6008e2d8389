/*
 * Keeps the fog settings in one process-wide State that the getters and setters reach through
 * state(), so Reset restores the defaults by assigning a fresh State.
 */
#include "engine/gfx/RenderSettings.h"

namespace engine {
namespace {
struct State {
    bool fog = false;
    Color color = Color::gray();
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool RenderSettings::fog() { return state().fog; }
void RenderSettings::SetFog(bool on) { state().fog = on; }
Color RenderSettings::fogColor() { return state().color; }
void RenderSettings::SetFogColor(const Color& c) { state().color = c; }
void RenderSettings::Reset() { state() = State{}; }

} // namespace engine
