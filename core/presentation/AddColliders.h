#pragma once
#include "engine/core/Behaviour.h"

// A marker the scenes carry on objects, with no behaviour of its own.
class AddColliders : public engine::Behaviour {};
