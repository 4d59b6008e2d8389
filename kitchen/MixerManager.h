#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}

// The cooking mixer (Managers::MixerManagerScript): the ten recipes, the dish they add to
// the food inventory, the mixing and growing animations and the result panel, which pauses
// the game until Continue. Leaving the mixer room by any way does what Exit does. The
// ingredient prices are shown only.
//
// Log lines: "KAFAAAAAAAAAA" (the hot chocolate made), "TORTAAAAAAA" (the cake made).
class MixerManager : public engine::Behaviour, public IGameManager {
public:
    using Label = engine::Text*;

    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // The ingredient prices on their labels.
    void Start() override;
    // Exit when the mixer room was left.
    void Update() override;

    // The recipe check of the picked ingredients; a dish at most once per selection.
    void KojiRecept();
    // After each tap: the fourth slot opens.
    void DalJeTri();
    // The result panel's continue button and the mixer's exit button.
    void Continue();
    void Exit();
    // Empties the picked ingredients (the panel's clear).
    void ClearPicks();
    engine::Routine Sacekajt();
    const engine::MethodTable& Methods() const override;

    // Whether the current selection has made its dish.
    bool dishMade() const { return dishMade_; }

    std::vector<std::shared_ptr<engine::Sprite>> GotovaHrana;
    bool tri = false;
    bool cetri = false;
    static inline std::string brojRecepta;
    std::string Hrana1, Hrana2, Hrana3, Hrana4;  // empty when not picked
    engine::GameObject* OpenPanel = nullptr;      // the result panel
    engine::Image* GotovaHranaGlavno = nullptr;   // the mixer's dish
    engine::Animator* _AnimMixer = nullptr;
    engine::Animator* _AnimHrana = nullptr;
    engine::Text* PanelStasiDobio = nullptr;
    engine::Image* SlikaStaJe = nullptr;
    engine::GameObject* MixerRoom = nullptr;  // the room whose leaving ends the mixing

    int BrasnoCena = 1, MlekoCena = 1, CokoladaCena = 2, MargarinCena = 1, TortiljaCena = 1, MesoCena = 2;
    int ParadajzCena = 2, PomfritCena = 1, JajaCena = 2, JagodaCEna = 2, SecerCena = 1, BorovnicaCena = 3;
    int KupinaCena = 2, KoreCena = 2, SirCena = 1, SpanacCena = 1, SpageteCena = 2, ParadajzSosCena = 3;
    Label BrasnoCenaT = nullptr, BrasnoCenaT2 = nullptr, BrasnoCenaT3 = nullptr;
    Label MlekoCenaT = nullptr, MlekoCenaT1 = nullptr, MlekoCenaT2 = nullptr, MlekoCenaT3 = nullptr;
    Label MlekoCenaT5 = nullptr, MlekoCenaT6 = nullptr, MlekoCenaT7 = nullptr;
    Label CokoladaCenaT = nullptr, CokoladaCenaT2 = nullptr, CokoladaCenaT3 = nullptr, CokoladaCenaT4 = nullptr;
    Label CokoladaCenaT5 = nullptr;
    Label MargarinCenaT = nullptr, TortiljaCenaT = nullptr, MesoCenaT = nullptr, MesoCenaT1 = nullptr;
    Label ParadajzCenaT = nullptr, PomfritCenaT = nullptr, JajaCenaT = nullptr, JajaCenaT1 = nullptr;
    Label JagodaCEnaT = nullptr;
    Label SecerCenaT = nullptr, SecerCenaT1 = nullptr, SecerCenaT2 = nullptr, SecerCenaT3 = nullptr, SecerCenaT4 = nullptr;
    Label BorovnicaCenaT = nullptr, KupinaCenaT = nullptr, KupinaCenaT1 = nullptr, KoreCenaT = nullptr;
    Label SirCenaT = nullptr, SirCenaT1 = nullptr, SpanacCenaT = nullptr, SpageteCenaT = nullptr;
    Label ParadajzSosCenaT = nullptr;

    // Each price label by name, for the scene that makes them.
    struct PriceLabel {
        const char* name;
        Label MixerManager::*label;
        int MixerManager::*price;
    };
    static const std::vector<PriceLabel>& PriceLabels();

    // Animator states.
    static constexpr const char* kMuti = "Muti";
    static constexpr const char* kHranaRaste = "HranaRaste";
    static constexpr const char* kStojiOpen = "stojiopen";
    static constexpr const char* kStojiTanjir = "stojiTanjir";
    static constexpr const char* kSacekajt = "Sacekajt";

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
    bool dishMade_ = false;
    bool roomShown_ = false;
};
