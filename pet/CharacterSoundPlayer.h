#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}

// The receiver of the pet's animation events, on the pet: the sound cues (each plays one
// clip at a fixed volume on the pet's own source; the table is in CharacterSoundPlayer.cpp),
// the variation counters behind "Kruzi", the door, the drips, the food picture, the blowing
// animation, the vibration, and the tutorial's cues with its end (CharacterSoundPlayerCues.cpp).
class CharacterSoundPlayer : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Animator* Vrata = nullptr;  // the toilet room's door
    Clip Anim_1, Anim_2, Anim_3, Anim_4, Anim_5, Anim_5_2, Anim_5_3, Anim_6, Anim_6_2, Anim_10, Anim_12, Anim_13, Anim_14,
        Anim_16, Anim_17, Anim_18_2, Anim19, Dancing1;
    Clip Anim20, Anim21, Anim22, Anim23, Anim24, Anim25, Anim26, Anim27, Anim28, Anim29, Anim30, Anim31, Anim32, Anim33,
        Anim34, Anim35, Anim36, Anim37, Anim38, Anim39, Anim40, Anim41, Anim42, Anim43, Anim44, Anim45, Anim46, Anim47,
        Anim48, Anim49, Anim50, Anim51, Anim52, Anim53, Anim54, Anim55, Anim56, Anim57, Anim58, Anim59;
    Clip prazan, landingSnd, Tegovi, Tezi, Glava1, Noga1, Noga21, Kupanje2, UdaracGlavaPrvo, UdaracStomakPrvo,
        UdaracNogaPrvo, ToiletFlush1, Drink, Ledeni, Pisanje, Pisanje1, Pisanje2, Broji;
    engine::GameObject* Hrana = nullptr;  // the food picture of the hunger event
    engine::AudioSource* _audioSrc = nullptr;  // the pet's own source, found when it is created
    Clip GledaGore, NoviZvuk, PljasGlava;
    // The variation counter behind "Kruzi", shared by every counter event for the whole run.
    static inline int Brojac = 0;
    Clip Kapljice1;
    engine::Animator* Kapljicee = nullptr;      // the drips
    engine::Animator* BeloTutorijal = nullptr;  // the white flash at the tutorial's end
    engine::GameObject* Belotry = nullptr;      // the flash's object

    void Awake() override;

    // Sound cues of their own kind (the rest are the table's).
    void PlayAnim_6();
    void Kapljice2();

    // Variation counters.
    void BrojacZaAnimacijeDve();
    void BrojacZaAnimacijeTri();
    void BrojacZaAnimacijeCeTri();
    void BrojacZaAnimacijepet();
    void BrojacZaAnimacijeDveSpavanje();
    void BrojacZaAnimacijeDveDnevna();
    void BrojacZaWc();
    void RestartPada();

    // Other events.
    void vibration();
    void ZoviAnimacijULed();
    void Gladan2();
    engine::Routine HranaSlika();
    void VracajGlavuNaNulu();
    void ZatvoriVrata();
    void OtvoriVrata();
    void UdaracPada();

    // The tutorial's cues (CharacterSoundPlayerCues.cpp).
    void ZoviIkonicuSpavanje();
    void ZoviKujnu();
    void ZoviKujnuIkonicu();
    void ZoviSpavacuIkonicu();
    void PaliPlayIkonicu();
    void MaziSe();
    void PaliPrst();
    // The end of the tutorial; after it, nothing.
    void GasiMazenjeStrelicu();
    engine::Routine Cekaj();
    engine::Routine WaithSettings();

    const engine::MethodTable& Methods() const override;

    // Routines started by name.
    static constexpr const char* kCekaj = "Cekaj";
    static constexpr const char* kWaithSettings = "WaithSettings";

    // Each clip field with its name (the scene fills them).
    void ForEachClip(const std::function<void(const char* name, Clip& clip)>& each);

    // Plays `clip` on the pet's source at `volume`.
    void Cue(const Clip& clip, float volume);

private:
    // The pet's animator.
    engine::Animator* Pet() const;
    void SetKruzi();
    static bool InLivingRoom();
    static bool InToiletRoom();
};
