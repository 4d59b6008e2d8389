/*
 * On start, sends the host's hide call through a static operation, needing no adsKovo instance.
 */
#include "host/ads/banner.h"

#include "host/ads/adsKovo.h"

void banner::Start() { adsKovo::HideBanner(); }
