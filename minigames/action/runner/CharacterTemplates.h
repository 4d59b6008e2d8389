#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}
class CharacterRunner;

// Builds a character template from its package descriptor:
//
//   {"characterName": "Jimmy", "cost": 0, "premiumCost": 0, "icon": "Runner/Jimmy",
//    "mesh": "Jimmy", "controller": "RunnerCharacter",
//    "sounds": {"jump": 0.3, "hit": 0.4, "death": 1.0},          clip lengths in seconds
//    "accessories": [{"accessoryName": "Cap", "cost": 300, "premiumCost": 0,
//                     "icon": "Runner/JimmyCap", "mesh": "JimmyCap"}]}
//
// A descriptor that does not hold a character throws DescriptorReader::Error and leaves
// nothing behind.
class CharacterTemplates {
public:
    static constexpr const char* kAssetName = "character";
    static constexpr const char* kKind = "Character";
    static CharacterRunner* Build(const nlohmann::json& data, engine::GameObject& root);
};
