#pragma once
#include "engine/ui/UiEvent.h"

// Raised when the voice's listening has started.
// Listeners bound in the scene and added at run time run in order, inside the operation
// that raises it.
class AudioRecorderEvent : public engine::UiEvent<> {};
