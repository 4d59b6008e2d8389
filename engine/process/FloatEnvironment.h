#pragma once

namespace engine {

// A shared library built with fast-math (the Debian SoundTouch is one) switches the whole
// process to flush-to-zero and denormals-are-zero when it is loaded. Saved floats, physics and
// the mixer's quiet tails then lose their smallest values. Every program that links the engine
// puts the standard rounding back after the libraries have loaded (FloatEnvironmentAtLoad.cpp).
void RestoreStandardFloats();
// True while denormal floats are flushed or read as zero on this thread.
bool DenormalsFlushed();

} // namespace engine
