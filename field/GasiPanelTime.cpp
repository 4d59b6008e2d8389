#include "field/GasiPanelTime.h"

int GasiPanelTime::VremeReklama = 0;
