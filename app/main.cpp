#include "app/GameScenes.h"
#include "engine/app/Program.h"

int main(int argc, char** argv) {
    // On the device the stand-in host answers as a phone on which adverts are always available.
    return engine::RunProgram(argc, argv,
                              {"pethouse",
                               RegisterGameScenes,
                               {{{"prikaziContinue", "Loading", "nastaviContinueIzAS", ""},
                                 {"ImaLiVideoReward", "Ads", "IzAS_statusRewardVideo", "1"},
                                 {"ShowRewardVide0", "Ads", "IzAS_OdgledaoVideo", std::nullopt},
                                 {"ShowBanner", "Ads", "Banerce", ""}},
                                // a screen at half brightness
                                {{"GetCurrentNativeBrightnes", 128}}}});
}
