#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}

// The bathroom's shower curtain: pulled sideways within x -3.3 to -2.64 (in the bathroom's
// own space, BathroomSpace), opened and closed by its animator. During a toilet visit it does
// not move; its release gives the animator back in any case.
class DragObject : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1, Anim_2;
    engine::AudioSource* _audioSrc = nullptr;
    float minPosition = -3.3f;
    float maxPosition = -2.64f;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OpenCurtain();
    void CloseCurtain();
    void PlayAnim_1();
    void PlayAnim_2();
    bool isCurtainOpen() const { return _isCurtainOpen; }
    const engine::MethodTable& Methods() const override;

    static constexpr float kAnim2Volume = 0.5f;

private:
    void CurtainSound();

    engine::Vector3 screenPoint{};
    engine::Vector3 offset{};
    engine::Animator* anim = nullptr;
    bool _isCurtainOpen = false;
};
