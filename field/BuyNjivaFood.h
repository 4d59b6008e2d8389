#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

class TimerDzak;
namespace engine {
class Animator;
class Image;
}

// The field's produce picker: one image per produce kind (the timers' KompletnaHrana), white
// while a harvested produce of that kind waits to be taken. Taking one, only while the picker
// rests in "stojiTanjir", pays one unit into the food inventory and empties one harvested
// slot, writing "_items" and that "Okosena" key together; the image greys once no slot holds
// the kind. A grey image opens the supermarket on the sack shelf.
class BuyNjivaFood : public engine::Behaviour {
public:
    void OnEnable() override;
    void HranaFunc();
    engine::Routine SpustiOpet();
    const engine::MethodTable& Methods() const override;

    // The picker image of a produce turns white (a harvest).
    static void Offer(TimerDzak& timer, const std::string& id);
    static std::string PictureName(const engine::Image& image);
    static bool White(const engine::Image& image);

    engine::Animator* AnimacijaHrana = nullptr;
    engine::GameObject* FoodKupljen = nullptr;
    std::string KojaHrana;
    engine::Image* Hrana2 = nullptr;
    static inline bool DalMozeOpetDaKupi = false;  // not read

    static constexpr const char* kStojiTanjir = "stojiTanjir";
    static constexpr const char* kHranaDoleAnim = "HranaDoleAnim";
    static constexpr const char* kFood = "Food";
    static constexpr engine::Color kTaken{0.56f, 0.56f, 0.56f, 0.69f};

private:
    void Take(engine::Image& image);
};
