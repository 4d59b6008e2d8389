#include "scenes/house/Pet.h"

#include "engine/core/GameObject.h"

PetObjects BuildPet(engine::GameObject* parent) { return {engine::GameObject::Create("Character", parent)}; }
