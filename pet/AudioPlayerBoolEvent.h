#pragma once
#include "engine/ui/UiEvent.h"

// Raised when a voice playback ends: true when the clip played to its end, false when it
// was stopped. Listeners bound in the scene and added at run time run in order, inside the
// operation that raises it.
class AudioPlayerBoolEvent : public engine::UiEvent<bool> {};
