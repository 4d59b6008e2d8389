#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Buying food in the supermarket; it grows with the shelves.
class BuyFood : public engine::Behaviour {
public:
    // The food a watch-a-video offer was opened for: one of it is paid when the video
    // comes back watched ("Hrana").
    static std::string GledajVideo;
};
