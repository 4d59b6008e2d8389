#pragma once
#include "engine/core/Behaviour.h"

// A marker on the menu scenes; it does nothing.
class MainMenu_init : public engine::Behaviour {};
