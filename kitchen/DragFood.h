#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}

// A kitchen plate's food, dragged to the pet's mouth and let go: the mouth (EatFood) may
// take it within 0.2 s of the release; otherwise it glides back to its place on the plate.
// While it is held the pet opens its mouth, or refuses at fullness 95 or more, and the
// fullness fall waits. Pressing an empty plate opens the supermarket unless a panel that
// blocks it is up. The food is the one the plate was filled with.
//
// Log line: "ZovesLiKORUTINU" (the mouth closes after a drag).
class DragFood : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // The release wait; then the glide back or the refill.
    engine::Routine Cekaj();
    // Moves `object` from a to b at `speed` units a second, one physics step at a time.
    engine::Routine MoveFromTo(engine::GameObject* object, engine::Vector3 a, engine::Vector3 b, float speed);
    engine::Routine ZatvarajUsta();
    const engine::MethodTable& Methods() const override;

    float retrunSpeed = 1.3f;
    engine::Vector3 _startPosition{};
    engine::Vector3 _screenPoint{};
    engine::Vector3 _offset{};
    engine::RoutineId _retrunToStart = 0;
    engine::Animator* _anim = nullptr;
    engine::GameObject* tmp = nullptr;
    std::string _eatFoodID;
    bool mrda = false;

    // The mouth takes a food only between its release and the meal.
    static inline bool KliknutMis = false;
    // The name of the plate food last pressed.
    static inline std::string HranaKoja;
    // A plate food is being dragged (the room entries clear it).
    static inline bool vucemHranu = false;
    // The eaten food is shrinking.
    static inline bool Smanjuj = false;
    // A food that shows is being dragged: the pet's eyes follow it.
    static inline bool GledajHranu = false;

    // The pet's states of a meal.
    static constexpr const char* kMouthOpen = "OtvorenaUsta";
    static constexpr const char* kRefuses = "NeceDaJede";
    static constexpr const char* kStartsEating = "JedePocetna";
    static constexpr const char* kSleeps = "SpavaSoba";
    static constexpr const char* kFirstPose = "pocetno1";

    static constexpr const char* kZatvarajUsta = "ZatvarajUsta";
    static constexpr const char* kCekaj = "Cekaj";
    static constexpr float kPlateScale = 2.1f;
    static constexpr float kGlideFactor = 7.f;
    static constexpr double kReleaseWait = 0.2;

private:
    bool Shows() const;
    void Follow();
};
