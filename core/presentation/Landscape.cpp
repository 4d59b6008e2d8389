/*
 * Makes one orientation request in Awake and does nothing after that.
 */
#include "core/presentation/Landscape.h"

#include "engine/platform/Application.h"

void Landscape::Awake() { engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::LandscapeLeft); }
