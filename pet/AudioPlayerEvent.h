#pragma once
#include "engine/ui/UiEvent.h"

// Raised when a voice playback starts.
// Listeners bound in the scene and added at run time run in order, inside the operation
// that raises it.
class AudioPlayerEvent : public engine::UiEvent<> {};
