#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// A crop timer of its own that can sit on a crop picture: its seconds left are kept under
// "TimerHrana" + the parent's name and run on while the game is away (measured from
// "VremeHranaSave", the time it was last disabled); its pictures are "Njiva/" + the crop,
// with "1" (half-grown) and "2" (ripe) after it. A time away that is negative (the clock set
// back) counts as none, and nothing is stored before the saved time has been read back (the
// crop's name comes 0.15 s after the start, the saved time 0.25 s).
class DzakTime : public engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Routine UzmiIme();
    engine::Routine Ucitaj();
    engine::Routine Proveravaj();
    const engine::MethodTable& Methods() const override;

    std::string DzakImena;
    float TimerHrana = 121.f;
    engine::Text* TimerText = nullptr;
    int _timeOnAwake = 0;
    int _timeOnSave = 0;
    float _timePassed = 0.f;
    static constexpr std::int64_t Jan1st1970 = 0;

private:
    std::string Key() const;
    // The picture "Njiva/" + crop + suffix, unless the plot already shows it.
    void ShowPicture(const std::string& suffix);
    void ByBands(bool fromLoader);

    bool loaded_ = false;
};
