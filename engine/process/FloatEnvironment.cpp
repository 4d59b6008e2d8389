/*
 * Reads and clears the two MXCSR bits that make SSE arithmetic drop denormals; built without SSE,
 * restoring does nothing and the query answers false.
 */
#include "engine/process/FloatEnvironment.h"

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#define PETHOUSE_HAVE_MXCSR 1
#endif

namespace engine {
namespace {
#ifdef PETHOUSE_HAVE_MXCSR
constexpr unsigned kFlushToZero = 0x8000;      // MXCSR FTZ
constexpr unsigned kDenormalsAreZero = 0x0040; // MXCSR DAZ
#endif
} // namespace

void RestoreStandardFloats() {
#ifdef PETHOUSE_HAVE_MXCSR
    // Only these two bits change, so the rounding mode and exception masks stay as they were.
    _mm_setcsr(_mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero));
#endif
}

bool DenormalsFlushed() {
#ifdef PETHOUSE_HAVE_MXCSR
    return (_mm_getcsr() & (kFlushToZero | kDenormalsAreZero)) != 0;
#else
    return false;
#endif
}

} // namespace engine
