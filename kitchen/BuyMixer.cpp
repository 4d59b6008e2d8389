/*
 * Turns a tap on an ingredient button into a separate object that moves. The tapped object comes
 * from the event system and is checked against the panel's chosen group and the mixer's state,
 * then cloned under the same parent. The clone gets its sorting canvas and MoveFood last, once its
 * place and colour are set, so the button itself stays as it was.
 */
#include "kitchen/BuyMixer.h"

#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "kitchen/MoveFood.h"

using engine::GameObject;

namespace {
constexpr const char* kLogTap = "OVDEEEE";
}

void BuyMixer::MrsUKofu() {
    engine::Log::Info(kLogTap);
    GameObject* tapped = engine::EventSystem::currentSelectedGameObject();
    const ::MixerFood* panel = Managers::MixerFoodScript;
    // The parent is needed twice: its name is the group compared below, and the copy is created
    // under it.
    if (!tapped || !tapped->parent()) return;
    if (panel && !panel->kojirecept.empty() && tapped->parent()->name() != panel->kojirecept) return;
    if (const MixerManager* mixer = Managers::MixerManagerScript; mixer && mixer->dishMade()) return;
    MixerFood = tapped;
    _instantiatePosition = tapped->transform().localPosition();
    _instantiateRotation = tapped->transform().localRotation();
    _foodCopy = GameObject::Instantiate(*tapped, tapped->parent());
    _foodCopy->transform().SetLocalPosition(_instantiatePosition);
    _foodCopy->transform().SetLocalRotation(_instantiateRotation);
    if (auto* image = _foodCopy->GetComponent<engine::Image>()) image->color = engine::Color::white();
    // A canvas the button already had comes along with the clone and is reused; one is added only
    // when there is none.
    auto& canvas = _foodCopy->GetComponent<engine::Canvas>() ? *_foodCopy->GetComponent<engine::Canvas>()
                                                             : _foodCopy->AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kCopySortingOrder;
    _foodCopy->AddComponent<MoveFood>();
}

const engine::MethodTable& BuyMixer::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BuyMixer>().Add("MrsUKofu", &BuyMixer::MrsUKofu);
    return table;
}
