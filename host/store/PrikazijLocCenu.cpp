#include "host/store/PrikazijLocCenu.h"

#include "base/ObjectNames.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "host/store/Purchaser.h"

std::array<engine::GameObject*, Purchaser::kPackCount> PrikazijLocCenu::Labels() const {
    return {text1, text2, text3, text4, text5, text6, text7, text8, text9, text10};
}

void PrikazijLocCenu::Start() {
    if (!engine::Application::isDevice()) return;
    engine::GameObject* ads = engine::GameObject::Find(ObjectNames::kAds);
    Purchaser* purchaser = ads ? ads->GetComponent<Purchaser>() : nullptr;
    // Without the store's prices every label keeps its scene text.
    if (!purchaser || !purchaser->OsveziCene()) return;
    int pack = 1;
    for (engine::GameObject* label : Labels()) {
        engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
        if (!text) return;  // the labels after this one keep their scene texts
        text->text = Purchaser::LocalPrice(pack++);
    }
}
