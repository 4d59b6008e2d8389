/*
 * Hides the banner through adsKovo when the promotion panel starts.
 */
#include "host/ads/InterStitial.h"

#include "host/ads/adsKovo.h"

void InterStitial::Start() { adsKovo::HideBanner(); }
