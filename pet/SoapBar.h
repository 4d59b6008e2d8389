#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

// What the two soaps share: the bar dragged over the pet, the pet's touch colliders hidden
// while it is held, its sound, its draw order and its glide back to where it stood when it
// was made.
class SoapBar : public engine::Behaviour {
public:
    float retrunSpeed = 1.3f;  // of the glide back
    engine::GameObject* soapCollider = nullptr;
    engine::GameObject* playCollider = nullptr;
    engine::GameObject* eatCollider = nullptr;
    engine::GameObject* HeadCollider = nullptr;

    void Awake() override;
    // Forgets the foam balls the soap has made.
    void RestSphereList() { _sopeSpheres.clear(); }
    const std::vector<engine::GameObject*>& sopeSpheres() const { return _sopeSpheres; }
    const engine::Vector3& startPosition() const { return _startPosition; }

protected:
    // The pet's stroking, mouth and head colliders shown or hidden.
    void ShowPetColliders(bool shown);
    void SetSortingOrder(int order);
    void PlaySound();
    void StopSound();
    bool SoundPlaying() const;
    // The glide back from where the soap is now, starting at fraction `t0`.
    void StartReturn(float t0);
    // A new press is not pulled back by the glide of the last release.
    void StopReturn();

    engine::Vector3 _startPosition{};
    std::vector<engine::GameObject*> _sopeSpheres;
    engine::AudioSource* _soapSound = nullptr;

private:
    engine::RoutineId return_ = 0;
};
