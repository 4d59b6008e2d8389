/*
 * Switches the screen in and out of wardrobe mode and steps through the eye pictures. WardrobeMode
 * is the centre: Waith1 calls it after the icon's wait, and leaving the mode runs VracajNormalno
 * over the wardrobe slots before the canvas and the normal buttons are swapped. CicleEyes works on
 * the list loaded by Startup and the count taken by WardrobeMode.
 */
#include "pet/WardrobeMenager.h"

#include "base/DatabaseManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextureLibrary.h"
#include "pet/ArrangementManager.h"
#include "pet/InstantiateItems.h"
#include "pet/PetView.h"
#include "pet/WardrobeNames.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using PetView::Show;

void WardrobeMenager::Startup() {
    if (Managers::Database) _eyesList = Managers::Database->GetItemList(DatabaseManager::kWardrobe, DatabaseManager::kEyes);
    // One before the first entry, so the first CicleEyes lands on 0.
    _eyesCNT = -1;
    status_ = ManagerStatus::Started;
}

engine::Routine WardrobeMenager::Waith1(float /*unused*/) {
    if (WarderobeAnim) WarderobeAnim->Play(WardrobeNames::kKlikGarderoba);
    co_await engine::Seconds(kIconSeconds);
    WardrobeMode(true);
}

void WardrobeMenager::WardrobeMode(bool isActive) {
    isActiveWarderobe = isActive;
    _eyesCNTMax = static_cast<int>(_eyesList.size());
    // With the bedroom shown, switching on sets the flag and the count but touches no panel;
    // switching off has no such check.
    if (isActive && PetView::RoomShown(&RoomManager::BedRoom)) return;
    if (!isActive) {
        Show(ArrangementPanel, false);
        VracajNormalno();
        if (Managers::Arrangement && Managers::Arrangement->Buyed == 1) {
            PetView::PetPlays(WardrobeNames::kOdecaProm);
            // Cleared once the pet has reacted, so the next exit does not play the animation again
            // unless Buyed is set anew.
            Managers::Arrangement->Buyed = 0;
        }
    }
    Show(WardrobeCanvas, isActive);
    Show(ExitWardrobeMode, isActive);
    for (GameObject* o : {PlayerUI, EnterArrangementMode, EnterWardrobeMode, MiniGames}) Show(o, !isActive);
    // The gift is only hidden here; leaving the mode does not show it again.
    if (isActive && Managers::Room) Show(Managers::Room->Gift, false);
}

void WardrobeMenager::VracajNormalno() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(WardrobeNames::kTagWardrobeSlot))
        if (auto* slot = o->GetComponent<InstantiateItems>()) {
            slot->InstantiateSelectedItem();
            slot->SaveItemsUsed();
        }
}

void WardrobeMenager::CicleEyes() {
    if (_eyesList.empty()) return;
    // With three pictures and a count of 3 the index runs -1, 0, 1, 2, 0.
    _eyesCNT = _eyesCNT < _eyesCNTMax - 1 ? _eyesCNT + 1 : 0;
    // The count dates from the last WardrobeMode call, so the index is checked against the list
    // itself before it is used.
    if (_eyesCNT >= static_cast<int>(_eyesList.size())) _eyesCNT = 0;
    const std::string folder = WardrobeNames::kEyesFolder + _eyesList[static_cast<std::size_t>(_eyesCNT)]->ID;
    // The left eye's material takes the picture named right, and the right one's the left.
    if (leftEye) leftEye->mainTexture = engine::TextureLibrary::Load(folder + "/right");
    if (rightEye) rightEye->mainTexture = engine::TextureLibrary::Load(folder + "/left");
}

void WardrobeMenager::OnApplicationFocus(bool hasFocus) {
    // Regaining focus in wardrobe mode hides the three objects below again; losing it changes
    // nothing.
    if (!hasFocus || !isActiveWarderobe) return;
    for (GameObject* o : {EnterWardrobeMode, MiniGames, PlayerUI}) Show(o, false);
}

const engine::MethodTable& WardrobeMenager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<WardrobeMenager>(Behaviour::Methods())
                                                 .Add("WardrobeMode", &WardrobeMenager::WardrobeMode)
                                                 .Add("VracajNormalno", &WardrobeMenager::VracajNormalno)
                                                 .Add("CicleEyes", &WardrobeMenager::CicleEyes)
                                                 .AddRoutine(WardrobeNames::kWaith1, &WardrobeMenager::Waith1);
    return table;
}
