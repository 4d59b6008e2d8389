/*
 * Plays interface sounds, one function per sound. Each of these functions hands its clip to
 * PlayClip, which loads it into UiAudioSource and starts it. Methods lists the same functions
 * under their names, so a sound can also be triggered by a string. Startup just marks the manager
 * as started; playing a sound does not depend on it.
 */
#include "core/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

void AudioManager::Startup() { status_ = ManagerStatus::Started; }

// Without a source the request is dropped silently. The clip is set before Play because Play takes
// no argument and starts whatever the source holds.
void AudioManager::PlayClip(const Clip& clip) {
    if (!UiAudioSource) return;
    UiAudioSource->SetClip(clip);
    UiAudioSource->Play();
}

void AudioManager::ClickFunc() { PlayClip(Click); }
void AudioManager::Click1Func() { PlayClip(Click1); }
void AudioManager::SwipeFunc() { PlayClip(Swipe); }
void AudioManager::ErrorFunc() { PlayClip(Error); }
void AudioManager::ConfirmFunc() { PlayClip(Confirm); }
void AudioManager::CloseFunc() { PlayClip(Close); }
void AudioManager::NextFunc() { PlayClip(Next); }
void AudioManager::OpenFunc() { PlayClip(Open); }
void AudioManager::CongratsFunc() { PlayClip(Congrats); }
void AudioManager::BuyFunc() { PlayClip(Buy); }
void AudioManager::LevelUpFunc() { PlayClip(LevelUp); }

// The table is built at the first call and shared afterwards. A renamed function must keep its
// string here, or calls by the old name no longer find it.
const engine::MethodTable& AudioManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AudioManager>()
                                                 .Add("ClickFunc", &AudioManager::ClickFunc)
                                                 .Add("Click1Func", &AudioManager::Click1Func)
                                                 .Add("SwipeFunc", &AudioManager::SwipeFunc)
                                                 .Add("ErrorFunc", &AudioManager::ErrorFunc)
                                                 .Add("ConfirmFunc", &AudioManager::ConfirmFunc)
                                                 .Add("CloseFunc", &AudioManager::CloseFunc)
                                                 .Add("NextFunc", &AudioManager::NextFunc)
                                                 .Add("OpenFunc", &AudioManager::OpenFunc)
                                                 .Add("CongratsFunc", &AudioManager::CongratsFunc)
                                                 .Add("BuyFunc", &AudioManager::BuyFunc)
                                                 .Add("LevelUpFunc", &AudioManager::LevelUpFunc);
    return table;
}
