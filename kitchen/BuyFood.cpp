#include "kitchen/BuyFood.h"

std::string BuyFood::GledajVideo;
