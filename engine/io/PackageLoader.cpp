/*
 * Remembers the frame a request was made in; any later frame completes it.
 */
#include "engine/io/PackageLoader.h"

#include "engine/time/Time.h"

namespace engine {

PackageRequest::PackageRequest() : frame_(Time::frameCount()) {}

bool PackageRequest::isDone() const { return Time::frameCount() > frame_; }

} // namespace engine
