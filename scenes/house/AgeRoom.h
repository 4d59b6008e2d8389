#pragma once

namespace engine {
class GameObject;
}
class AgeGenerator;

// The tutorial's age room "AgeGeneratorSoba" (hidden) with its question panel "Age" on the
// room's canvas: `AgeGenerator` with the three year texts "AgeYear1" to "AgeYear3" and the
// buttons "AgeUpArrow", "AgeDownArrow", "AgeOK", "AgeYes", "AgeNo".
struct AgeRoomObjects {
    engine::GameObject* room;
    engine::GameObject* Age;
    AgeGenerator* generator;
};
AgeRoomObjects BuildAgeRoom(engine::GameObject* parent = nullptr);
