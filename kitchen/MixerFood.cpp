#include "kitchen/MixerFood.h"

void MixerFood::Startup() {
    status_ = ManagerStatus::Started;
}

void MixerFood::Clear() {}
