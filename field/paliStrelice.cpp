/*
 * Each run looks through the four crop objects afresh and sets all arrows and the finger from a
 * single index, so a later run replaces what an earlier one showed.
 */
#include "field/paliStrelice.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "field/ClickOnNjiva.h"
#include "field/SpritePicture.h"

namespace {
constexpr const char* kPokazi = "Pokazi";
struct Row {
    const char* crop;
    const char* finger;
};
constexpr std::array<Row, 4> kRow{{
    {"Food1", "swipeFood"},
    {"Food2", "swipeFood2"},
    {"Food3", "swipeFood3"},
    {"Food4", "swipeFood4"},
}};
} // namespace

void paliStrelice::OnEnable() { pozStrelice(); }

void paliStrelice::pozStrelice() { StartCoroutine(kPokazi); }

engine::Routine paliStrelice::Pokazi() {
    co_await engine::Seconds(kDelay);
    const std::array<engine::GameObject*, 4> arrows{strelica1, strelica2, strelica3, strelica4};
    // The value 4 stands for "none found" and also keeps the loop going. With Food1 filled and
    // Food2 empty, first becomes 1, so strelica2 alone is lit and the finger plays "swipeFood2".
    std::size_t first = kRow.size();
    for (std::size_t i = 0; i < kRow.size() && first == kRow.size(); ++i) {
        const engine::GameObject* crop = engine::GameObject::FindAny(kRow[i].crop);
        // A crop object that cannot be found is passed over, not taken as empty.
        if (crop && !SpritePicture::Has(crop)) first = i;
    }
    // When first is 4 no index matches, so every arrow is switched off.
    for (std::size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i]) arrows[i]->SetActive(i == first);
    if (prst1) prst1->Play(first < kRow.size() ? kRow[first].finger : kIdle);
}

const engine::MethodTable& paliStrelice::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<paliStrelice>()
                                                 .Add(ClickOnNjiva::kPozStrelice, &paliStrelice::pozStrelice)
                                                 .AddRoutine(kPokazi, &paliStrelice::Pokazi);
    return table;
}
