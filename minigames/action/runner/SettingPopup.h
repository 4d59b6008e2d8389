/*
 * Declares the settings popup and the linear conversion between slider positions and decibels that
 * its handlers share.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixer;
class Slider;
}
class DataDeleteConfirmation;
class LoadoutState;

// The runner's settings: three volume sliders and the data reset.
class SettingPopup : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Slider* masterSlider = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* masterSFXSlider = nullptr;
    LoadoutState* loadoutState = nullptr;
    DataDeleteConfirmation* confirmationPopup = nullptr;

    // The level at slider position 0; position 1 is 0 decibels.
    static constexpr float k_MinVolume = -80;
    static constexpr const char* k_MasterVolumeFloatName = "MasterVolume";
    static constexpr const char* k_MusicVolumeFloatName = "MusicVolume";
    static constexpr const char* k_MasterSFXVolumeFloatName = "MasterSFXVolume";

    void Open();
    void Close();
    void DeleteData();
    void MasterVolumeChangeValue(float value);
    void MusicVolumeChangeValue(float value);
    void MasterSFXVolumeChangeValue(float value);
    const engine::MethodTable& Methods() const override;

    // The slider value for a level in decibels, and back.
    static float SliderValue(float decibels) { return 1.f + decibels / -k_MinVolume; }
    // A slider at 0.5 gives -80 * 0.5 = -40 decibels, and SliderValue turns that back into 1 - 40
    // / 80 = 0.5.
    static float Decibels(float sliderValue) { return k_MinVolume * (1.f - sliderValue); }

private:
    // The levels last read from the mixer or set by a slider, in decibels.
    float m_MasterVolume = 0;
    float m_MusicVolume = 0;
    float m_MasterSFXVolume = 0;
};
