#pragma once
#include <string>

namespace engine {
class GameObject;
}
class RoomManager;

// What the pet's behaviours ask of the house: whether an object is shown, and the pet's
// animator and flags, each false or nothing while the house's managers are not there.
namespace PetView {

// The object is there and shown in the scene hierarchy.
bool Shown(const engine::GameObject* object);
// Shows or hides the object, when there is one.
void Show(engine::GameObject* object, bool shown);
// The room controller's object of that field is shown (false without a room controller).
bool RoomShown(engine::GameObject* RoomManager::*field);
// The pet plays `state` (nothing without the pet's animator).
void PetPlays(const std::string& state);
bool PetAwake();
// A toilet visit is in progress.
bool ToiletVisit();
// The level-up panel is shown.
bool LevelUpShown();
// The tutorial is done (the preference "firstLaunch" exists).
bool TutorialDone();

} // namespace PetView
