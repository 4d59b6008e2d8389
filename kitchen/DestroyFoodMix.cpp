/*
 * Removes objects that enter the trigger if their tag is in a fixed list; objects with another tag
 * pass through untouched.
 */
#include "kitchen/DestroyFoodMix.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace {
constexpr const char* kLogIn = "UsloBRasno";
constexpr std::array kIngredients = {"Brasno", "Mleko",   "Cokolada", "Margarin", "Tortilja", "Meso",
                                     "Pomfrit", "Jaja",   "Jagoda",   "Secer",    "Borovnica", "Kupina",
                                     "Kore",   "Sir",     "Spanac",   "Spagete",  "ParadajzSos", "Paradajz"};
} // namespace

// Compares whole tags, case included: "Sir" matches and "sir" does not. A new ingredient needs its
// tag in the array, or its flying copy is not destroyed here.
bool DestroyFoodMix::IsIngredient(const std::string& tag) {
    return std::any_of(kIngredients.begin(), kIngredients.end(), [&](const char* i) { return tag == i; });
}

void DestroyFoodMix::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!IsIngredient(object.tag())) return;
    engine::Log::Info(kLogIn);
    engine::GameObject::Destroy(&object);
}
