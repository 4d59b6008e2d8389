#pragma once
#include "engine/core/Behaviour.h"

// The mixer's mouth: a flying ingredient that enters it is destroyed.
//
// Log line: "UsloBRasno" (an ingredient went in).
class DestroyFoodMix : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Whether a tag is one of the eighteen ingredients'.
    static bool IsIngredient(const std::string& tag);
};
