#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

// No behaviour: there so that scene objects can carry it.
class Ksilofon : public engine::Behaviour {
public:
    engine::RectTransform* pozicija = nullptr;
};
