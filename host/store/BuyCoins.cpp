/*
 * Plays the panel's clip once through the audio source, and does nothing while no source is set.
 */
#include "host/store/BuyCoins.h"

#include "engine/audio/AudioSource.h"

void BuyCoins::ShowMusic() {
    if (BuyAudio) BuyAudio->PlayOneShot(BuyCoinsPanel);
}

const engine::MethodTable& BuyCoins::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BuyCoins>().Add("ShowMusic", &BuyCoins::ShowMusic);
    return table;
}
