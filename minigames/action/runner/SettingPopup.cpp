/*
 * Links the volume sliders to the audio mixer and the player profile. Open shows the popup and
 * sets the sliders from the mixer's levels; each change handler then sends the new level to the
 * mixer and to the profile in memory, and Close saves the profile.
 */
#include "minigames/action/runner/SettingPopup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "minigames/action/runner/DataDeleteConfirmation.h"
#include "minigames/action/runner/PlayerData.h"

// Makes the handlers available by name in addition to those of Behaviour; the table is built once,
// on the first call.
const engine::MethodTable& SettingPopup::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<SettingPopup>(Behaviour::Methods())
                                                 .Add("Open", &SettingPopup::Open)
                                                 .Add("Close", &SettingPopup::Close)
                                                 .Add("DeleteData", &SettingPopup::DeleteData)
                                                 .Add("MasterVolumeChangeValue", &SettingPopup::MasterVolumeChangeValue)
                                                 .Add("MusicVolumeChangeValue", &SettingPopup::MusicVolumeChangeValue)
                                                 .Add("MasterSFXVolumeChangeValue", &SettingPopup::MasterSFXVolumeChangeValue);
    return table;
}

void SettingPopup::Open() {
    gameObject().SetActive(true);
    // Without a mixer the popup is still shown, but the sliders stay as they are.
    if (!mixer) return;
    mixer->GetFloat(k_MasterVolumeFloatName, m_MasterVolume);
    mixer->GetFloat(k_MusicVolumeFloatName, m_MusicVolume);
    mixer->GetFloat(k_MasterSFXVolumeFloatName, m_MasterSFXVolume);
    // Set without notifying, so that showing the current level does not run the change handler and
    // write it back.
    if (masterSlider) masterSlider->SetValueWithoutNotify(SliderValue(m_MasterVolume));
    if (musicSlider) musicSlider->SetValueWithoutNotify(SliderValue(m_MusicVolume));
    if (masterSFXSlider) masterSFXSlider->SetValueWithoutNotify(SliderValue(m_MasterSFXVolume));
}

void SettingPopup::Close() {
    // The handlers change the profile only in memory, so this is where the new volumes are saved.
    PlayerData::instance()->Save();
    gameObject().SetActive(false);
}

void SettingPopup::DeleteData() {
    if (confirmationPopup) confirmationPopup->Open(loadoutState);
}

void SettingPopup::MasterVolumeChangeValue(float value) {
    // The slider position is converted first: the mixer and the profile both hold decibels.
    m_MasterVolume = Decibels(value);
    if (mixer) mixer->SetFloat(k_MasterVolumeFloatName, m_MasterVolume);
    PlayerData::instance()->masterVolume = m_MasterVolume;
}

void SettingPopup::MusicVolumeChangeValue(float value) {
    m_MusicVolume = Decibels(value);
    if (mixer) mixer->SetFloat(k_MusicVolumeFloatName, m_MusicVolume);
    PlayerData::instance()->musicVolume = m_MusicVolume;
}

void SettingPopup::MasterSFXVolumeChangeValue(float value) {
    m_MasterSFXVolume = Decibels(value);
    if (mixer) mixer->SetFloat(k_MasterSFXVolumeFloatName, m_MasterSFXVolume);
    PlayerData::instance()->masterSFXVolume = m_MasterSFXVolume;
}
