#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/ui/UiEvent.h"

// Raised with the clip of a phrase cut out of the microphone's capture.
// Listeners bound in the scene and added at run time run in order, inside the operation
// that raises it.
class AudioRecorderClipEvent : public engine::UiEvent<std::shared_ptr<engine::AudioClip>> {};
