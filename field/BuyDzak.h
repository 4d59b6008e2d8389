#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class dzak;

// A buyable seed sack on the supermarket's sack shelf. The object's name selects the price
// (the price table below); the name of its sprite picture is the sack that a purchase adds.
// A sack already held is refused, as is one the player cannot afford: the debug line
// "NEMAZVUK" and the error sound. A purchase adds the sack and, 0.2 s later, refills the
// slots as entering the supermarket does (give-back, clearing, refill), so a new sack that
// takes a freed place never pushes a shown one out unreturned.
class BuyDzak : public engine::Behaviour {
public:
    enum class Currency { Coins, Diamonds };
    struct Price {
        const char* name;
        Currency currency;
        int price;
    };
    // The shelf's prices by object name; the first match decides.
    static std::optional<Price> PriceOf(std::string_view objectName);
    // Every sack the shelf sells, in the table's order.
    static const std::array<Price, 18>& Prices();

    void OnMouseDown() override;
    engine::Routine Refill();
    const engine::MethodTable& Methods() const override;

    std::string DzakIme;          // not read
    const dzak* Dzak = nullptr;   // not read

    static constexpr const char* kNemaZvuk = "NEMAZVUK";
    static constexpr float kRefillDelay = 0.2f;
};
