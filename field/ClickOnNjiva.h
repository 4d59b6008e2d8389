#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A field plot (the object named by its number, "1", "2", ...; its first child holds the crop
// picture). A tap tells the player what the plot needs: the seed cloud on an empty plot, the
// sickle cloud on a ripe one, the plot's speed-up panel on a growing one. A sack from the
// bench dropped on an empty plot plants it; the sickle over a ripe plot harvests it.
//
// Planting writes the plot's timer and sack ("Vreme" + i, i + "Ime") and the sack inventory
// ("_items1") together, so a kill never loses crop and sack; a sack whose young crop picture
// cannot be loaded plants nothing ("crop picture missing, nothing planted: <path>") and goes
// back to the bench. A harvest takes one harvested-produce slot and writes it with the
// plot's keys; with no free slot it harvests nothing and the plot stays ripe
// ("harvest list full, the plot stays ripe: <plot>").
//
// Debug lines: "OVDEEEE" (a tap on a plot that is not empty), "jedan", "Srp" (ripe), "Dva"
// (growing), "Snimis" (a harvest stored).
class ClickOnNjiva : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

    // The plot's index (its number less one), -1 for a name that is no number.
    int Plot() const;
    engine::GameObject* Crop() const;
    // No crop picture and no planted sack.
    bool Empty() const;

    engine::GameObject* HranaZaInstantizaciju = nullptr;  // the harvested produce's template
    engine::GameObject* ParticalChild = nullptr;          // not read
    engine::GameObject* ParticalChildSrp = nullptr;       // not read
    engine::GameObject* PanelTimer = nullptr;             // not read
    int KojePolje = 0;                                    // not read
    int i = 0;                                            // not read
    std::string testHrana;                                // not read

    // The table position of the sack being planted, read by DestroyHrana.
    static inline int KojInventar = 0;
    static inline std::string HranaKoja;
    static inline bool DalSnimi = false;
    static inline std::string KojaHranaZadnja;
    static inline bool DaLiMozeDaSadi = true;
    static inline std::string KojeSeme;

    static constexpr const char* kSackTag = "hranaNjiva";
    static constexpr const char* kSickleTag = "srp";
    static constexpr const char* kDestroyHrana = "DestroyHrana";
    static constexpr const char* kPrviRed = "PrviRed";
    static constexpr const char* kPozStrelice = "pozStrelice";
    static constexpr const char* kYoungFolder = "Njiva/0/";
    static constexpr const char* kProduceFolder = "Textures/gotovahrana/";

private:
    void Plant(engine::GameObject& sack);
    void Harvest();
};
