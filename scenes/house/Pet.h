#pragma once

namespace engine {
class Animator;
class GameObject;
}
class CharacterSoundPlayer;

// The pet "Character", which the room controller places in each room: its animator (the
// state machine "Character 2" until the first restore gives it its own), the receiver of its
// animation events with its sound source, its touch colliders "headCollider" (head taps),
// "footCollider" (the left foot), "footCollider2" (the right foot), "playCollider" (stroking)
// and the mouth trigger "eatCollider", the food picture "Hrana" of the hunger event
// (hidden) and the drips "Kapljice".
struct PetObjects {
    engine::GameObject* character;
    engine::Animator* anim;
    CharacterSoundPlayer* sounds;
    engine::GameObject* headCollider;
    engine::GameObject* footCollider;
    engine::GameObject* footCollider2;
    engine::GameObject* playCollider;
    engine::GameObject* eatCollider;
};
PetObjects BuildPet(engine::GameObject* parent = nullptr);
