#pragma once
#include "engine/core/Behaviour.h"

// No behaviour: there so that scene objects can carry it.
class OkretanjeGlava : public engine::Behaviour {};
