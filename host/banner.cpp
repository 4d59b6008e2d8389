/*
 * Hides the advert banner through adsKovo when this behaviour starts.
 */
#include "host/banner.h"

#include "host/adsKovo.h"

void banner::Start() { adsKovo::HideBanner(); }
