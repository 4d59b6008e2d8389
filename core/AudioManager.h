/*
 * Holds one clip per interface sound and one function to play each, with the source and the clips
 * left public to be assigned from outside.
 */
#pragma once
#include <memory>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The interface sounds, all on one shared source: a new sound cuts the one playing.
class AudioManager : public engine::Behaviour, public IGameManager {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    ManagerStatus status() const override { return status_; }
    void Startup() override;

    void ClickFunc();
    void Click1Func();
    void SwipeFunc();
    void ErrorFunc();
    void ConfirmFunc();
    void CloseFunc();
    void NextFunc();
    void OpenFunc();
    void CongratsFunc();
    void BuyFunc();
    void LevelUpFunc();
    const engine::MethodTable& Methods() const override;

    // A plain pointer that this class does not delete; while it is null the sound functions do
    // nothing.
    engine::AudioSource* UiAudioSource = nullptr;
    Clip Click, Click1, Swipe, Error, Confirm, Close, Next, Open, Congrats, Buy, LevelUp;

private:
    void PlayClip(const Clip& clip);
    // Stays at Shutdown until Startup runs.
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
