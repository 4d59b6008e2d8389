// Linked as an object into every program that uses the engine, never through the archive, so
// it is always there. A program's own initialisers run after those of the shared libraries it
// loads, which is what puts this after a fast-math library has changed the float mode.
#include "engine/process/FloatEnvironment.h"

namespace {
const bool kStandardFloats = (engine::RestoreStandardFloats(), true);
} // namespace
