/*
 * Takes the banner down as soon as the promotion panel starts.
 */
#include "host/InterStitial.h"

#include "host/adsKovo.h"

void InterStitial::Start() { adsKovo::HideBanner(); }
