#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class Soap;
namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}

// The bathroom's shower head: dragged over the pet it rains, raises the toilet-and-
// cleanliness meter on every drag frame, and released over enough foam it pays 3 coins
// once; 1.2 s and 2 s after the release it looks again at the foam left on the pet.
//
// Positions are taken in the bathroom's own space (BathroomSpace): the drag stays within x -3 to 3 and y 11 to 20 there, and the drops
// fall from height 80 at depth 22 under the shower.
//
// One payout per soaping: a payout sets the foam counter to 1, so a second release before
// the next soaping pays nothing. A release always ends the gesture, also under the quit
// panel: the rain, the sound and the water stop and the shower glides home; only the pet's
// states, the payout and the later checks are left out then. During a toilet visit the drag
// frames leave the meter alone, so they do not cut the visit's rise short.
class ShowerController : public engine::Behaviour {
public:
    int BrojacSapun = 0;  // foam balls shown at the release (and at the 1.2 s check)
    engine::ParticleSystem* emit = nullptr;  // the water
    float retrunSpeed = 1.3f;
    Soap* soap = nullptr;
    // The shower is being dragged (set on every drag frame, cleared on release).
    static inline bool MrdaTus = false;
    engine::Animator* Novcici = nullptr;  // the three coin pop-ups
    engine::Animator* Novcici1 = nullptr;
    engine::Animator* Novcici2 = nullptr;
    engine::GameObject* Unistivac = nullptr;  // the drop's template

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    engine::Routine ProveriJosJednom();
    engine::Routine Brojac();
    // One drop at the shower, at depth -10.
    void Stvori();
    const engine::MethodTable& Methods() const override;

    static constexpr int kPayout = 3;             // coins
    static constexpr int kPayingFoam = 3;         // the counter must be above it
    static constexpr float kStepRise = 3.f;       // the meter's rise bound per drag frame
    static constexpr float kMinX = -3.f, kMaxX = 3.f, kMinY = 11.f, kMaxY = 20.f;
    static constexpr float kDropHeight = 80.f, kDropDepth = 22.f;
    static constexpr float kPressDropDepth = -20.f, kStvoriDepth = -10.f;
    static constexpr double kCheckSeconds = 1.2, kLastCheckSeconds = 2.0;
    static constexpr engine::Vector3 kRestPosition{0.f, -0.3387617f, 0.f};  // local
    static constexpr float kReturnStepFactor = 2.5f;

private:
    void Drop(const engine::Vector3& roomPoint);
    // The foam balls shown on the pet.
    static int FoamShown();
    void EndGesture();

    engine::Vector3 _screenPoint{};
    engine::Vector3 _offset{};
    engine::AudioSource* _showerSound = nullptr;
    engine::RoutineId return_ = 0;
};
